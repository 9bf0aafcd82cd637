/*
 * Supplies the character tables the tests read: a small default set, a writer that turns a set
 * into a folder's talk and battle files, and a codec built straight from a set.
 */
#include "support/char_tables.h"

#include <cstdio>
#include <string>

namespace zt {

char_tables default_char_tables() {
    static const char* const names[] = {"张", "飞", "辽", "关", "羽", "刘", "备", "曹", "操", "赵", "云"};
    char_tables t;
    std::uint8_t i = 0;
    for (const char* ch : names) {
        // The i-th character goes to talk code 0x10 + i of page 0xB0 and to battle code i of table
        // 1.
        t.talk[0xB0][static_cast<std::uint8_t>(0x10 + i)] = ch;
        t.battle[1][i] = ch;
        ++i;
    }
    return t;
}

void write_char_tables(const std::filesystem::path& folder, const char_tables& tables) {
    std::filesystem::create_directories(folder);
    // A page or table missing from `tables` is written from this empty table, so every file
    // exists.
    static const nes::char_table_t none;
    for (int page = 0xB0; page <= 0xBF; ++page) {
        char name[8];
        // Lower-case hex gives names like b0.dat; eight bytes hold the six characters and the
        // terminator.
        std::snprintf(name, sizeof name, "%02x.dat", page);
        auto it = tables.talk.find(static_cast<std::uint8_t>(page));
        nes::write_talk_table(folder / name, it == tables.talk.end() ? none : it->second);
    }
    for (std::uint8_t table = 1; table <= 2; ++table) {
        auto it = tables.battle.find(table);
        nes::write_battle_name_table(folder / ("name" + std::to_string(table) + ".dat"),
                                     it == tables.battle.end() ? none : it->second);
    }
}

nes::text_codec_t make_codec(const char_tables& tables, bool may_extend) {
    return nes::text_codec_t::from_tables(tables.talk, tables.battle, may_extend);
}

} // namespace zt
