#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/code_combo.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/hero_info_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"

namespace zt {

// The generals of the general-editor image and what each one shows.
namespace hero_info {
inline constexpr int plain_general = 1;      // attack 0x05, figure 3, own portrait 0x10-0x15
inline constexpr int shared_portrait = 2;    // strips 0x10, 0x11, 0x13, ...
inline constexpr int odd_values = 3;         // troop school 0x90, palette 3, sprite 0x95
inline constexpr int model_general = 4;      // battle-model number 0x20: models 40 and 41
inline constexpr int one_model_general = 5;  // battle-model number 0x21: model 42 only
inline constexpr int named_general = 0;      // named 刘备 (B0 15 16)
inline constexpr int page0_general = 6;      // named 05 刘, a page-0 code first
inline constexpr int overlap_general = 7;    // model 43, its tiles where the plain battle font starts
inline constexpr int bank2_general = 8;      // strips 0x30-0x35 in bank 2: past the plain store's 36
inline constexpr int eight_entry_general = 9;  // battle-model number 0x23: models 44 and 45, eight entries each
inline constexpr std::uint16_t default_first_pointer = 0xA100;
// Records of every general's 26 bytes, plus the two names, plus the
// villager models: with this first pointer they fill the bank exactly.
inline constexpr std::uint16_t full_bank_first_pointer = 0xC000 - 224 - (256 * 26 + 3 + 3);

inline constexpr std::uint8_t descriptor_number = 0x07;
inline constexpr std::size_t descriptor_at = 0x5C010 + 0x0100;
inline constexpr std::uint8_t figure_number = 3;
inline constexpr std::uint8_t figure_base = 0x10;
inline constexpr std::size_t model_region_tiles = 0x18010 + 256 * 16;  // bank 0C page 90
// Models 44 and 45: layout 0x3E, entries naming tiles 0x20-0x27 and 0x30-0x37
// of region 0C/90; a record is the count and layout bytes, then two bytes an entry.
inline constexpr std::size_t eight_entry_records = 0x46B85 + 3 * 6 + 6;
inline constexpr std::size_t eight_entry_record_bytes = 2 + 8 * 2;
} // namespace hero_info

// A plain image (or an extended edition) for the general editor: records,
// villager models behind them, walking-sprite descriptors, battle models,
// figures, palettes and a tile pattern over portraits and tiles.
image_builder hero_info_image(bool vexal, std::uint16_t first_pointer = hero_info::default_first_pointer);

// Where two images differ ("" when they do not): the first few offsets,
// with the bytes, for a readable failure.
std::string image_differences(const std::vector<std::uint8_t>& now, const std::vector<std::uint8_t>& was);

// Opens the image in a main window and drives CHeroInfoDlg by double-click.
struct hero_info_fixture : ::testing::Test {
    temp_dir dir;
    scripted_services ui;
    std::unique_ptr<CZorvanDlg> window;

    void SetUp() override { write_char_tables(dir / "config"); }

    void open(bool vexal = false);
    void open(const image_builder& image, bool vexal);
    // Double-clicks general g's row with `script` acting in the dialog.
    void edit(int g, std::function<void(CHeroInfoDlg&)> script);

    nes::rom_t& image() { return *window->document().rom; }
    nes::hero_t& hero(int g) { return (*window->document().heroes)[static_cast<std::uint8_t>(g)]; }
    static framework::code_combo* combo(CHeroInfoDlg& d, int id) { return d.item<framework::code_combo>(id); }
    // Writes a picture whose pixel (x, y) has the colour of value
    // pick(x, y) among the dialog's four colours `ids`, and answers the next
    // file chooser with it.
    void answer_picture(CHeroInfoDlg& d, const std::array<int, 4>& ids, int width, int height,
                        const std::function<int(int, int)>& pick);
};

} // namespace zt
