#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/palette_store.h"
#include "core/rom.h"
#include "records/hero_table.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "world/sprite_frames.h"
#include "world/sprite_model_table.h"
#include "world/sprite_tiles.h"

namespace zt {

// A plain image for the model dialogs: general records, the 112 villager
// models packed behind them (model 1 has palette key 3), sprite palettes
// whose key 0 holds the indices 0x00 and 0x45, and a tile pattern.
inline image_builder model_dialog_image() {
    image_builder image = plain_image(0);
    for (std::size_t at = 0xC010; at < 0x1E010; ++at) image.bytes()[at] = static_cast<std::uint8_t>(at * 29 + at / 64);
    const std::uint16_t first = plant_hero_table(image).end_pointer;
    std::vector<std::uint16_t> pointers;
    std::vector<std::uint8_t> block;
    for (std::size_t i = 0; i < 112; ++i) {
        pointers.push_back(static_cast<std::uint16_t>(first + 2 * i));
        block.push_back(i == 1 ? 3 : static_cast<std::uint8_t>(i % 4 * 5));
        block.push_back(static_cast<std::uint8_t>(i));
    }
    image.split_pointers(0x6E010, 0x6E080, pointers);
    image.poke(0x64010 + first, block);
    image.poke(0x6BA01, {0x00, 0x45, 0x16, 0x30, 0x01, 0x11, 0x21, 0x31, 0x02, 0x12, 0x22, 0x32, 0x03, 0x13, 0x23, 0x33});
    image.poke(0x6BF4B, {0x0F, 0x16, 0x27, 0x30});
    // Opened in the main window, an image without the critical-hit routine
    // would have it installed.
    plant_critical_routine(image);
    return image;
}

// The image with the tables the model dialogs are given.
struct model_dialog_tables {
    nes::rom_t rom;
    nes::hero_table_t heroes{rom};
    nes::palette_store_t palettes{rom};
    nes::sprite_tiles_t tiles{rom};
    nes::sprite_frames_t reader{rom, tiles};
    nes::sprite_model_table_t models{rom, reader};
    explicit model_dialog_tables(const image_builder& image) : rom(image.rom()) {}
};

} // namespace zt
