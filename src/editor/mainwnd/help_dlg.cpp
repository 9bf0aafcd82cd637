#include "mainwnd/help_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "framework/link_label.h"

namespace {

struct tutorial_link {
    int id;
    const char* label;
    const char* address;  // empty: the tutorial has no page of ours yet
};

// Link controls, in id order. No address is filled in: the program points
// nowhere it does not own, and a link without one stays a plain label.
constexpr tutorial_link tutorial_links[] = {
    {1085, "道具教程", ""},   {1086, "战斗教程1", ""}, {1087, "战斗教程2", ""},
    {1088, "NPC教程1", ""},   {1089, "剧情教程", ""},  {1090, "地图教程", ""},
    {1091, "初始状态教程", ""}, {1092, "跳转教程1", ""}, {1093, "NPC教程2", ""},
    {1094, "综合", ""},       {1095, "头像包1", ""},   {1096, "头像包2", ""},
    {1097, "字模1", ""},      {1098, "合成", ""},      {1099, "跳转教程2", ""},
};

constexpr int link_columns = 3;

} // namespace

HelpDlg::HelpDlg(QWidget* parent) : dialog(274, QStringLiteral("帮助"), parent) {
    auto* column = new QVBoxLayout(this);
    auto* thanks = new QLabel(QStringLiteral("感谢各位测试者和教程作者的支持与帮助！"), this);
    thanks->setWordWrap(true);
    column->addWidget(thanks);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    for (int i = 0; i < int(std::size(tutorial_links)); ++i) {
        const tutorial_link& l = tutorial_links[i];
        auto* link = add(l.id, new framework::link_label(QString::fromUtf8(l.label), QString::fromUtf8(l.address), this));
        link->open_through_services();
        grid->addWidget(link, i / link_columns, i % link_columns);
    }
    column->addLayout(grid);
    column->addStretch();
    column->setSizeConstraint(QLayout::SetMinimumSize);
    // Information only: there is no OK button; Esc and the close box end it.
}
