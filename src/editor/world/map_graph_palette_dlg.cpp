/*
 * Lays out 16 NES colour buttons in four rows of four, with consecutive ids from IDC_FIRST_COLOR.
 * Button k has id IDC_FIRST_COLOR + k, and k = 4 × row + column is also its index in a palette
 * group. show_colors and colors copy between a group and the buttons through that index, and write
 * stores colors() into the map's palette set. Each pick posts a change notice to the map window
 * once set_window has been called.
 */
#include "world/map_graph_palette_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/nes_color_button.h"
#include "framework/panel_title.h"
#include "framework/post.h"
#include "world/map_graph_dlg.h"

MapGraphPaletteDlg::MapGraphPaletteDlg(nes::palette_store_t& palettes_)
    : dialog(IDD, QStringLiteral("调色盘")), palettes(&palettes_) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 4);
    box->addWidget(new framework::panel_title(windowTitle(), this));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 2, 6, 2);
    const char* rows[] = {"A:", "B:", "C:", "D:"};
    for (int p = 0; p < 4; ++p) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[p])), p, 0);
        for (int c = 0; c < 4; ++c) {
            // Row 2, column 3 gets id 1094 + 11 = 1105 and group index 11.
            auto* button = add(IDC_FIRST_COLOR + 4 * p + c, new framework::nes_color_button(this));
            grid->addWidget(button, p, c + 1);
            connect(button, &framework::nes_color_button::index_picked, this, [this] {
                // Before set_window a pick changes only the button; no notice is posted.
                if (window_) framework::post(window_, [w = window_] { w->UM_MAP_PALETTE_CHANGED(); });
            });
        }
    }
    box->addLayout(grid);
    setAutoFillBackground(true);
}

void MapGraphPaletteDlg::show_colors(const nes::palette_group_t& group) {
    for (int k = 0; k < 16; ++k)
        item<framework::nes_color_button>(IDC_FIRST_COLOR + k)->set_index(group[static_cast<std::size_t>(k)]);
}

nes::palette_group_t MapGraphPaletteDlg::colors() const {
    nes::palette_group_t group{};
    for (int k = 0; k < 16; ++k)
        group[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(item<framework::nes_color_button>(IDC_FIRST_COLOR + k)->index());
    return group;
}

// Only the first group is written, and only the palettes the set holds: its
// other groups and its closing byte stay.
void MapGraphPaletteDlg::write(std::uint8_t map_id) { palettes->set_palette_set(map_id, {colors()}); }
