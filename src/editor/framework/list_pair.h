#pragma once
#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;
class QListWidget;
class QWidget;

namespace framework {

// A short list of the image edited as two lists: the members on the left,
// the candidates on the right. ">>" moves the selected member out, "<<" moves
// the selected candidate in, refusing with the caller's message while the
// members are `limit` (0: no limit). Every entry keeps its code as item data.
class list_pair : public QObject {
    Q_OBJECT
public:
    list_pair(QListWidget* members, QListWidget* candidates, QAbstractButton* remove_button,
              QAbstractButton* add_button, int limit, QString full_message, QWidget* owner);

    // Whether "<<" refuses a full list before it looks at the selection (so
    // the message shows even with no candidate selected). Off by default: a
    // move without a selection then does nothing, full or not.
    void set_limit_first(bool on = true) { limit_first_ = on; }

    void clear();
    void add_member(int code, const QString& text);
    void add_candidate(int code, const QString& text);
    // Moves the first candidate with this code to the members, without the
    // limit (for filling); false when there is none.
    bool take_candidate(int code);

    // Codes in list order.
    std::vector<int> member_codes() const;
    std::vector<int> candidate_codes() const;

    // ">>" and "<<", as the buttons do.
    void remove_selected();
    void add_selected();

signals:
    // After a move by ">>" or "<<".
    void changed();

private:
    QListWidget* members_;
    QListWidget* candidates_;
    int limit_;
    bool limit_first_ = false;
    QString full_message_;
    QWidget* owner_;
};

} // namespace framework
