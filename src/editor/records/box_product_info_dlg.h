#pragma once
#include <cstdint>
#include <optional>

#include "framework/dialog.h"
#include "records/goods_names.h"
#include "records/goods_place.h"
#include "world/treasure_map.h"

// One treasure place: its item and its coordinate, picked on the map. The
// caller sets `place` before running it and reads it back after OK.
class BoxProductInfoDlg : public framework::dialog {
public:
    static constexpr int template_number = 334;

    // Builds the item table from the image; throws nes::image_error when the
    // image is too short for it.
    BoxProductInfoDlg(const treasure_map_t& map, std::uint8_t preset_map, QWidget* parent = nullptr);

    // Runs the editor on `place`; the edited place after OK, else nothing.
    static std::optional<nes::goods_place_t> edit(const treasure_map_t& map, std::uint8_t preset_map,
                                                  const nes::goods_place_t& place, QWidget* parent);

    bool OnInitDialog() override;
    void OnOK() override;

    nes::goods_place_t place;

private:
    void OnBnClickedPick();

    treasure_map_t map_;
    std::uint8_t preset_map_;
    goods_map_t goods_;
};
