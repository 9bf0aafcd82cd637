/*
 * Drives two list widgets as a member/candidate pair, where every entry carries its integer code
 * in Qt::UserRole. The two buttons move the selected entry across, and changed is emitted only
 * after such a button move. Filling goes through add_member, add_candidate and take_candidate,
 * which emit nothing and ignore the limit. add_selected checks the member limit and, when the list
 * is full, shows the full message through the services instead of moving.
 */
#include "framework/list_pair.h"

#include <QAbstractButton>
#include <QListWidget>

#include "framework/services.h"

namespace framework {
namespace {

void add_entry(QListWidget* list, int code, const QString& text) {
    auto* it = new QListWidgetItem(text);
    it->setData(Qt::UserRole, code);
    list->addItem(it);  // a sorted list places it by its text
}

std::vector<int> codes_of(const QListWidget* list) {
    std::vector<int> codes;
    for (int i = 0; i < list->count(); ++i) codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return codes;
}

// Moves the selected entry of `from` to `to`; false without a selection.
bool move_selected(QListWidget* from, QListWidget* to) {
    QListWidgetItem* it = from->currentItem();
    // currentItem can stay set after the selection is cleared, so the item must exist and also be
    // selected.
    if (!it || !it->isSelected()) return false;
    QListWidgetItem* moved = from->takeItem(from->row(it));
    to->addItem(moved);
    // With no selection left in the destination, the opposite button does nothing until the user
    // selects an entry there.
    to->clearSelection();
    return true;
}

} // namespace

list_pair::list_pair(QListWidget* members, QListWidget* candidates, QAbstractButton* remove_button,
                     QAbstractButton* add_button, int limit, QString full_message, QWidget* owner)
    : QObject(owner), members_(members), candidates_(candidates), limit_(limit),
      full_message_(std::move(full_message)), owner_(owner) {
    connect(remove_button, &QAbstractButton::clicked, this, &list_pair::remove_selected);
    connect(add_button, &QAbstractButton::clicked, this, &list_pair::add_selected);
}

void list_pair::clear() {
    members_->clear();
    candidates_->clear();
}

void list_pair::add_member(int code, const QString& text) { add_entry(members_, code, text); }
void list_pair::add_candidate(int code, const QString& text) { add_entry(candidates_, code, text); }

bool list_pair::take_candidate(int code) {
    for (int i = 0; i < candidates_->count(); ++i)
        if (candidates_->item(i)->data(Qt::UserRole).toInt() == code) {
            // takeItem detaches the entry from the candidates and the members list takes ownership
            // of the same item; no changed signal follows.
            members_->addItem(candidates_->takeItem(i));
            return true;
        }
    return false;
}

std::vector<int> list_pair::member_codes() const { return codes_of(members_); }
std::vector<int> list_pair::candidate_codes() const { return codes_of(candidates_); }

void list_pair::remove_selected() {
    if (move_selected(members_, candidates_)) emit changed();
}

void list_pair::add_selected() {
    // Full means the members already reach the limit: with limit 3 and 3 members, "<<" is refused.
    // A limit of 0 never refuses.
    const bool full = limit_ > 0 && members_->count() >= limit_;
    if (full && limit_first_) {
        ui().message(owner_, full_message_);
        return;
    }
    QListWidgetItem* it = candidates_->currentItem();
    if (!it || !it->isSelected()) return;
    // In the default order, a full list is reported only when a candidate is actually selected.
    if (full) {
        ui().message(owner_, full_message_);
        return;
    }
    if (move_selected(candidates_, members_)) emit changed();
}

} // namespace framework
