#pragma once
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace framework {

// One line of a menu table: a command (text and id), a submenu (text and
// children), or a separator (all empty):
//   {{"文件", 0, {{"打开", 32771}, {"保存", 32772}, {}, {"退出", 32774}}}}
struct menu_entry {
    QString text;
    int id = 0;
    std::vector<menu_entry> children;

    menu_entry() = default;  // a separator
    menu_entry(QString text_, int id_, std::vector<menu_entry> children_ = {})
        : text(std::move(text_)), id(id_), children(std::move(children_)) {}

    bool is_separator() const { return text.isEmpty() && id == 0 && children.empty(); }
};

// Adds the entries to `menu`; every command action carries its id as data and
// is remembered in `actions` by id.
void fill_menu(QMenu* menu, const std::vector<menu_entry>& table, std::map<int, QAction*>& actions);

} // namespace framework
