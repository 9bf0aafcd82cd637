/*
 * Builds the map editor's help card from a fixed table of titled groups of lines. Each group
 * becomes a group box, and each line becomes a wrapping label of one fixed width. The layout's
 * fixed-size constraint then gives the dialog exactly the size that the wrapped labels need.
 */
#include "world/map_graph_info_help_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

namespace {

struct help_group {
    QString title;
    std::vector<QString> lines;
};

const std::vector<help_group>& help_groups() {
    // Function-local static: built on the first call and shared by every help card opened after
    // it.
    static const std::vector<help_group> groups = {
    {QStringLiteral("快捷键"),
     {QStringLiteral("SHIFT+鼠标右键：选中两个大块可以交换，选中1个或多个可以扩展"),
      QStringLiteral("CTRL+鼠标右键：从地图快速提取单个图元"),
      QStringLiteral("CTRL+Z：撤销")}},
    {QStringLiteral("右键菜单"),
     {QStringLiteral("地图右键菜单：地图扩展、交换，NPC添加、删除、设置"),
      QStringLiteral("图元右键菜单：地图元素组成")}},
    {QStringLiteral("编辑模式"),
     {QStringLiteral("在地图编辑模式下，可对没使用地点进行扩展，可针对两个大块之间交换"),
      QStringLiteral("在NPC编辑模式下，双击NPC可配置，右键菜单可添加删除"),
      QStringLiteral("在跳转编辑模式下，双击“进”会跳转到目的地图，双击“出”回退到上个地图，也可添加删除修改。在添加跳转里，需要选定跳转1（主要大地图、城市、村庄、房间之间）、跳转2（大地图、洞窟、森林等）。需要设置进和出才是一个完整跳转。")}},
    };
    return groups;
}

// Wide enough for the short lines to stay on one line; the long ones wrap.
constexpr int text_width = 420;

} // namespace

MapGraphInfoHelpDlg::MapGraphInfoHelpDlg(QWidget* parent) : dialog(321, QStringLiteral("地图说明"), parent) {
    auto* column = new QVBoxLayout(this);
    for (const help_group& g : help_groups()) {
        auto* box = new QGroupBox(g.title, this);
        auto* lines = new QVBoxLayout(box);
        for (const QString& text : g.lines) {
            auto* label = new QLabel(text, box);
            label->setWordWrap(true);
            label->setFixedWidth(text_width);
            lines->addWidget(label);
        }
        column->addWidget(box);
    }
    // SetFixedSize sizes the window to the layout's hint and blocks resizing; with fixed-width
    // labels the height follows the wrapped text.
    column->setSizeConstraint(QLayout::SetFixedSize);
}
