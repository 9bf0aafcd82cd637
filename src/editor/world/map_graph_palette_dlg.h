#pragma once
#include <cstdint>

#include "core/palette_store.h"
#include "framework/dialog.h"

class MapGraphDlg;

// The map editor's palette window: the shown map's four palettes as 16 NES
// colour buttons, rows "A:" to "D:". A pick is written into the map's palette
// set at once.
class MapGraphPaletteDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int { IDD = 306, IDC_FIRST_COLOR = 1094, IDC_LAST_COLOR = 1109 };

    explicit MapGraphPaletteDlg(nes::palette_store_t& palettes);

    void set_window(MapGraphDlg* window) { window_ = window; }
    // Button k shows colour index k of the group.
    void show_colors(const nes::palette_group_t& group);
    // The buttons' indices as one group of four palettes.
    nes::palette_group_t colors() const;
    // Writes the buttons over the first group of the map's palette set.
    void write(std::uint8_t map_id);

    nes::palette_store_t* palettes;

private:
    MapGraphDlg* window_ = nullptr;
};
