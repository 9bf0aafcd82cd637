/*
 * Walks a menu table recursively, adding separators, submenus and command actions to a QMenu and
 * recording every command action by its id.
 */
#include "framework/menu_entry.h"

#include <QAction>
#include <QMenu>

namespace framework {

void fill_menu(QMenu* menu, const std::vector<menu_entry>& table, std::map<int, QAction*>& actions) {
    for (const menu_entry& e : table) {
        if (e.is_separator()) {
            menu->addSeparator();
        } else if (!e.children.empty()) {
            fill_menu(menu->addMenu(e.text), e.children, actions);
        } else {
            QAction* a = menu->addAction(e.text);
            a->setData(e.id);
            // A repeated id overwrites the earlier map entry, so only the last action with that id
            // is kept.
            actions[e.id] = a;
        }
    }
}

} // namespace framework
