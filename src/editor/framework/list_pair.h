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
    QString full_message_;
    QWidget* owner_;
};

} // namespace framework
