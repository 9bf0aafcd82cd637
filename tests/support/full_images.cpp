#include "support/full_images.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/jump_records.h"
#include "support/map_images.h"
#include "support/npc_records.h"
#include "support/plot_side_tables.h"
#include "support/talk_bank.h"
#include "text/talk_texts.h"
#include "world/big_block.h"
#include "world/map_layout_ranges.h"

namespace zt {
namespace {

// A name of page B0: `characters` codes of the sample tables from `first` on.
std::vector<std::uint8_t> name_of(int first, std::size_t characters) {
    std::vector<std::uint8_t> name{0xB0};
    for (std::size_t i = 0; i < characters; ++i)
        name.push_back(static_cast<std::uint8_t>(0x10 + (static_cast<std::size_t>(first) + i) % 11));
    return name;
}

} // namespace

image_builder full_image(bool vexal) {
    image_builder b = vexal ? vexal_image(0) : plain_image(0);

    // The records start where their region does: 256 records of 26 bytes and
    // a name of four bytes each leave room behind them for the sprite models.
    hero_table_plan heroes;
    heroes.first_pointer = 0xA0E0;
    for (int g = 0; g < 256; ++g) heroes.names[g] = name_of(g, 3);
    plant_hero_table(b, heroes);
    plant_critical_routine(b);

    // 128 records of a two-byte price, a name of five bytes and the end byte.
    goods_table_plan goods;
    goods.first_pointer = 0x8210;
    for (int i = 0; i < 128; ++i) goods.names[i] = name_of(i, 4);
    plant_goods_table(b, goods);

    // 55 names of five bytes and the end byte, in the 336 bytes of theirs.
    plot_table_plan plots;
    for (int n = 0; n < 55; ++n) plots.names[n] = name_of(n, 4);
    plant_plot_side_tables(b, plots);

    plant_talk_bank(b);
    return b;
}


namespace {

// A character of the Basic Multilingual Plane as UTF-8 (three bytes from
// U+0800 on, which is all this file asks for).
std::string utf8(char32_t c) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// A text of `length` bytes at most, its closing FF included.
std::vector<std::uint8_t> full_talk_text(std::uint16_t key, std::size_t length) {
    const auto page = static_cast<std::uint8_t>(0xB0 + key % 13);
    const auto other = static_cast<std::uint8_t>(0xB0 + (key / 13) % 13);
    const auto general = static_cast<std::uint8_t>(key & 0x7F);
    std::vector<std::uint8_t> out{0xFD, 0xEE, general};
    for (int step = 0;; ++step) {
        const auto c = static_cast<std::uint8_t>(0x10 + (key * 7 + step * 3) % 0x9E);
        std::vector<std::uint8_t> unit;
        switch (step % 6) {
        case 0: unit = {page, c, static_cast<std::uint8_t>(c + 1), static_cast<std::uint8_t>(c + 2)}; break;
        case 1: unit = {0x0A}; break;
        case 2: unit = {other, c, static_cast<std::uint8_t>(c + 1)}; break;
        case 3: unit = {0xFA}; break;
        case 4: unit = {0xD2, general}; break;
        default: unit = {0x0F}; break;
        }
        if (out.size() + unit.size() + 1 > length) break;
        out.insert(out.end(), unit.begin(), unit.end());
    }
    out.push_back(0xFF);
    return out;
}

} // namespace

char_tables full_char_tables(bool vexal) {
    char_tables t;
    const int last_page = vexal ? 0xBF : 0xBC;
    char32_t next = 0x4E00;
    for (int page = 0xB0; page <= last_page; ++page)
        for (int code = 0x10; code <= 0xAF; ++code)
            t.talk[static_cast<std::uint8_t>(page)][static_cast<std::uint8_t>(code)] = utf8(next++);
    for (std::uint8_t table = 1; table <= 2; ++table)
        for (int code = 0; code <= 0xFE; ++code) t.battle[table][static_cast<std::uint8_t>(code)] = utf8(next++);
    return t;
}

void plant_full_talk_bank(image_builder& image) {
    using bank = nes::talk_texts_t;
    talk_bank_plan plan;
    for (int pair = 0; pair < bank::pair_count; ++pair) {
        const auto& layout = bank::pairs[static_cast<std::size_t>(pair)];
        constexpr std::size_t stored = 512 - 512 / 16;
        const std::size_t length = std::min<std::size_t>((layout.region_end - layout.region_begin) / stored, 250);
        for (int k = pair * 512; k < pair * 512 + 512; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            if (k % 16 == 15)
                plan.shared[key] = static_cast<std::uint16_t>(k - 1);
            else
                plan.texts[key] = full_talk_text(key, length);
        }
    }
    plant_talk_bank(image, plan);
}

image_builder full_map_image(bool vexal) {
    image_builder b = drawable_map_image(0xFF, vexal ? vexal_image_size : plain_image_size);

    // Layout 8 keeps its records in banks 18-19; the free regions, the chips
    // and the element banks lie elsewhere too.
    std::vector<std::uint16_t> records;
    const std::uint8_t banks[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                                  0x0C, 0x0D, 0x0E, 0x0F, 0x16, 0x17, 0x1A, 0x1B, 0x1C, 0x1D};
    for (std::uint8_t bank : banks)
        for (std::size_t index = 0; index < nes::big_block_t::records_per_bank; ++index) {
            const auto word = static_cast<std::uint16_t>(bank << 8 | index);
            records.push_back(word);
            std::vector<std::uint8_t> record(nes::big_block_t::size);
            for (std::size_t j = 0; j < 64; ++j) record[j] = static_cast<std::uint8_t>((index * 5 + j + bank) & 0x7F);
            for (std::size_t j = 64; j < 72; ++j) record[j] = static_cast<std::uint8_t>(index * 3 + j);
            b.poke(nes::big_block_offset(word), record);
        }
    // Written in table order, so that the later of two overlapping layouts
    // leaves its words where they overlap.
    std::size_t used = 0;
    for (const auto& range : nes::map_layout_ranges) {
        if (range.layout_id == 8) continue;
        for (std::size_t p = range.first; p <= range.last; p += 2) {
            const std::uint16_t word = records[(used++ * 7) % records.size()];
            b.poke(p, {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)});
        }
    }

    npc_plan npcs;
    for (int map = 0; map < 192; ++map)
        for (int n = 0; n < 3; ++n)
            npcs.lists[map].push_back(npc_bytes(n == 0, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(map * 3 % 32),
                                                static_cast<std::uint8_t>(n * 2), static_cast<std::uint8_t>(40 + n),
                                                static_cast<std::uint8_t>(n + 1), 0, static_cast<std::uint8_t>(map),
                                                static_cast<std::uint8_t>(n), 0));
    plant_npc_lists(b, npcs);

    const auto coord = [](int i) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(i % 32), static_cast<std::uint8_t>(i % 8),
                                           static_cast<std::uint8_t>(40 + i % 4), static_cast<std::uint8_t>(i % 16)};
    };
    std::vector<jump_record> first, second;
    for (int i = 0; i < 400; ++i)
        first.push_back(jump_bytes(0x00, coord(i), coord(i + 5), static_cast<std::uint8_t>(i % 192)));
    for (int i = 0; i < 120; ++i)
        second.push_back(jump_bytes(0x60, coord(i + 2), coord(i + 9), static_cast<std::uint8_t>(i % 192)));
    plant_jump_table(b, 0, first, std::vector<std::uint8_t>(9, 0xFF));
    plant_jump_table(b, 1, second, {0xFF, 0xFF});
    return b;
}

} // namespace zt
