#pragma once
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "text/text_codec.h"

namespace nes {
// Lets test failures show character codes as (page,code) in hexadecimal.
inline void PrintTo(const char_code_t& c, std::ostream* os) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "(%02X,%02X)", c.page, c.code);
    *os << buf;
}
} // namespace nes

namespace zt {

// A full set of character tables described in memory: talk page (0xB0-0xBF)
// -> code -> character, and battle table (1, 2) -> code -> character. Pages and
// tables left out are written as empty files.
struct char_tables {
    nes::text_codec_t::tables_t talk;
    nes::text_codec_t::tables_t battle;
};

// The few characters the tests use: page 0xB0 codes 0x10-0x1A and battle table
// 1 codes 0x00-0x0A hold, in this order, 张 飞 辽 关 羽 刘 备 曹 操 赵 云.
char_tables default_char_tables();

// Writes all 18 files (b0.dat-bf.dat, name1.dat, name2.dat) into `folder`,
// creating it, e.g. temp / "config" or temp / "config" / stem.
void write_char_tables(const std::filesystem::path& folder, const char_tables& tables = default_char_tables());

// A codec over the tables, built without files.
nes::text_codec_t make_codec(const char_tables& tables = default_char_tables(), bool may_extend = false);

} // namespace zt
