#pragma once
#include <QLabel>

namespace framework {

// A text that looks and acts like a link: a click reports its address. The
// owner opens it through the services, only when the address is not empty
// (open_through_services does exactly that).
class link_label : public QLabel {
    Q_OBJECT
public:
    explicit link_label(const QString& text = {}, const QString& address = {}, QWidget* parent = nullptr);

    void set_link(const QString& text, const QString& address);
    QString address() const { return address_; }
    // Connects clicks to framework::ui().open_url for non-empty addresses.
    void open_through_services();

signals:
    void link_clicked(const QString& address);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString address_;
};

} // namespace framework
