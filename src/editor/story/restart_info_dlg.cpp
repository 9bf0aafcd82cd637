/*
 * Sets up the revive point dialog on location_points_dlg, with three list columns, its own id
 * triples and labels, and the table read from the map's image.
 */
#include "story/restart_info_dlg.h"

#include "story/restart_table.h"

// Passes false where the story switch dialog passes true, and has no world-map column.
RestartInfoDlg::RestartInfoDlg(const map_models_t& map, QWidget* parent)
    : location_points_dlg({template_number,
                           QStringLiteral("复活点信息"),
                           QStringLiteral("复活点"),
                           {{QStringLiteral("序号"), 50}, {QStringLiteral("宫殿/房间"), 150}, {QStringLiteral("城市/村庄"), 150}},
                           {{{1006, 1008, 1053}, {1007, 1009, 1054}, {1010, 1011, 1055}}},
                           {QStringLiteral("宫殿/房间："), QStringLiteral("城市/村庄："), QStringLiteral("大地图：")},
                           false},
                          map, nes::make_restart_table(map.rom), parent) {}
