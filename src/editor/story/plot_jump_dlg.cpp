/*
 * Sets up the story switch point dialog on location_points_dlg. It passes the template, title,
 * four list columns with widths, control id triples, labels and a true flag.
 */
#include "story/plot_jump_dlg.h"

#include "story/plot_jump_table.h"

// The table is built from map.rom while the base's arguments are evaluated, which happens before
// any widget exists.
PlotJumpDlg::PlotJumpDlg(const map_models_t& map, QWidget* parent)
    : location_points_dlg({template_number,
                           QStringLiteral("剧情切换信息"),
                           QStringLiteral("切换点"),
                           {{QStringLiteral("序号"), 50},
                            {QStringLiteral("宫殿/房间"), 150},
                            {QStringLiteral("城市/村庄"), 130},
                            {QStringLiteral("大地图"), 100}},
                           {{{1004, 1009, 1053}, {1005, 1008, 1054}, {1003, 1010, 1055}}},
                           {QStringLiteral("房屋编号："), QStringLiteral("城市编号："), QStringLiteral("大地图：")},
                           true},
                          map, nes::make_plot_jump_table(map.rom), parent) {}
