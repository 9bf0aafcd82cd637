/*
 * Keeps the talk pages 0xB0-0xBF and battle tables 1-2 as code-to-character maps, with reverse
 * maps from character to code and a count of codes per page. The tables come from files or memory;
 * index() rebuilds the reverse maps and counts from them, and set_talk_char or set_battle_char
 * keep both in step one entry at a time. decode and decode_battle_name read the forward tables,
 * and the encode calls read the reverse maps. save writes every file back, empty for a page
 * without a table.
 */
#include "text/text_codec.h"

#include <cstdio>
#include <stdexcept>

#include "core/hex_text.h"

namespace nes {

namespace {

constexpr std::uint8_t first_glyph_code = 0x10;
constexpr std::uint8_t last_glyph_code = 0xAF;
constexpr int glyphs_per_page = last_glyph_code - first_glyph_code + 1;
constexpr std::uint8_t last_battle_code = 0xFE;  // 0xFF is never handed out

std::string talk_file_name(std::uint8_t page) {
    char name[8];
    // Two lowercase hex digits: page 0xB3 gives "b3.dat", seven bytes with the terminator.
    std::snprintf(name, sizeof name, "%02x.dat", page);
    return name;
}

std::string battle_file_name(std::uint8_t table) { return "name" + std::to_string(table) + ".dat"; }

bool is_battle_table(std::uint8_t table) { return table == 1 || table == 2; }

bool is_talk_page(std::uint8_t page) {
    return page >= text_codec_t::first_talk_page && page <= text_codec_t::last_talk_page;
}

// Maps `character` to `code` in one side's tables; `page` picks the table.
void map_char(std::map<std::string, char_code_t>& reverse, text_codec_t::tables_t& tables,
              std::map<std::uint8_t, std::uint16_t>& counts, const std::string& character, char_code_t code) {
    // The character's former code keeps its table entry, so the character can then stand at two
    // codes while its reverse entry names only the new one.
    reverse[character] = code;
    auto& table = tables[code.page];
    auto it = table.find(code.code);
    if (it == table.end()) {
        table.emplace(code.code, character);
    } else {
        const std::string displaced = it->second;
        it->second = character;
        // For example, if (0xB0, 0x20) held "A" and "B" is set there, "A" loses its reverse entry
        // only if that entry was (0xB0, 0x20).
        if (displaced != character) {
            auto old = reverse.find(displaced);
            // The displaced character may still stand at another code that its
            // entry points to; only a pointer at this code has gone stale.
            if (old != reverse.end() && old->second == code) reverse.erase(old);
        }
    }
    // The count grows only when a new code is added; replacing an entry leaves it unchanged.
    counts[code.page] = static_cast<std::uint16_t>(table.size());
}

void each_char(text_codec_t::tables_t& tables, std::map<std::uint8_t, std::uint16_t>& counts, std::uint8_t key,
               const text_codec_t::char_callback_t& callback) {
    auto& table = tables[key];
    // Indexing creates an empty table for an unknown key. try_emplace leaves an existing count as
    // it is.
    counts.try_emplace(key, static_cast<std::uint16_t>(table.size()));
    for (const auto& [code, ch] : table) callback(ch, code);
}

} // namespace

text_codec_t::text_codec_t(const std::string& stem, bool may_extend, std::filesystem::path base)
    : base_(std::move(base)) {
    counts.may_extend = may_extend;
    std::error_code ec;
    const std::filesystem::path own = base_ / stem;
    // Errors are swallowed into ec and read as "not a folder", falling back to the shared files in
    // base_.
    const std::filesystem::path folder = std::filesystem::is_directory(own, ec) ? own : base_;
    for (int page = first_talk_page; page <= last_talk_page; ++page) {
        const auto p = static_cast<std::uint8_t>(page);
        talk_tables[p] = read_talk_table(folder / talk_file_name(p));
    }
    for (std::uint8_t table = 1; table <= 2; ++table)
        battle_tables[table] = read_battle_name_table(folder / battle_file_name(table));
    index();
}

text_codec_t text_codec_t::from_tables(tables_t talk, tables_t battle, bool may_extend, std::filesystem::path base) {
    text_codec_t codec;
    codec.base_ = std::move(base);
    codec.counts.may_extend = may_extend;
    codec.talk_tables = std::move(talk);
    codec.battle_tables = std::move(battle);
    codec.index();
    return codec;
}

void text_codec_t::index() {
    talk_codes.clear();
    battle_codes.clear();
    counts.talk.clear();
    counts.battle.clear();
    // Talk: the first occurrence wins (lowest page, then lowest code).
    for (const auto& [page, table] : talk_tables) {
        // Maps iterate in ascending order, so try_emplace keeps the lowest page and then the
        // lowest code.
        for (const auto& [code, ch] : table) talk_codes.try_emplace(ch, char_code_t{page, code});
        counts.talk[page] = static_cast<std::uint16_t>(table.size());
    }
    // Battle: the last occurrence wins (table 2 over table 1, higher codes).
    for (const auto& [table_no, table] : battle_tables) {
        // Plain assignment overwrites, so the last one seen wins.
        for (const auto& [code, ch] : table) battle_codes[ch] = char_code_t{table_no, code};
        counts.battle[table_no] = static_cast<std::uint16_t>(table.size());
    }
}

std::string text_codec_t::decode(const game_text_t& text) const {
    std::string out;
    // Most characters are three bytes, a control code two.
    out.reserve(3 * text.size());
    // Characters come in runs of one page: look the page up once per run.
    int looked_up = -1;
    const char_table_t* table = nullptr;
    for (const auto& e : text) {
        // Page-0 elements are not characters, and their code is written as hex.
        if (e.page == 0) {
            append_hex(out, e.code);
            continue;
        }
        if (e.page != looked_up) {
            looked_up = e.page;
            // Pages outside 0xB0-0xBF get no table, cached like any other page, so their elements
            // add nothing.
            const auto page = is_talk_page(e.page) ? talk_tables.find(e.page) : talk_tables.end();
            table = page == talk_tables.end() ? nullptr : &page->second;
        }
        if (!table) continue;
        auto ch = table->find(e.code);
        if (ch != table->end()) out += ch->second;
    }
    return out;
}

std::string text_codec_t::decode_battle_name(const battle_name_t& name) const {
    std::string out;
    // A name is three two-byte characters, each a (table, code) pair. They are read from the
    // highest pair down, and a missing table or code is skipped.
    for (int i : {4, 2, 0}) {
        auto table = battle_tables.find(name[i]);
        if (table == battle_tables.end()) continue;
        auto ch = table->second.find(name[i + 1]);
        if (ch != table->second.end()) out += ch->second;
    }
    return out;
}

char_code_t text_codec_t::encode_talk_char(const std::string& character) const {
    auto it = talk_codes.find(character);
    return it == talk_codes.end() ? char_code_t{} : it->second;
}

char_code_t text_codec_t::encode_battle_char(const std::string& character) const {
    auto it = battle_codes.find(character);
    return it == battle_codes.end() ? char_code_t{} : it->second;
}

char_code_t text_codec_t::next_free_talk_code() const {
    if (!counts.may_extend) return {};
    for (int page = first_talk_page; page <= last_talk_page; ++page) {
        auto it = talk_tables.find(static_cast<std::uint8_t>(page));
        // Codes outside 0x10-0xAF are no glyphs; they neither fill a page nor
        // may be handed out.
        for (int code = first_glyph_code; code <= last_glyph_code; ++code) {
            // A page with no table is free from its first code, which gives index 0. For example,
            // a page 0xB0 holding codes 0x10-0x12 returns (0xB0, 3), standing for code 0x13.
            if (it == talk_tables.end() || !it->second.count(static_cast<std::uint8_t>(code)))
                return {static_cast<std::uint8_t>(page), static_cast<std::uint8_t>(code - first_glyph_code)};
        }
    }
    return {};
}

char_code_t text_codec_t::next_free_battle_code() const {
    if (!counts.may_extend) return {};
    for (std::uint8_t table = 1; table <= 2; ++table) {
        auto it = battle_tables.find(table);
        for (int code = 0; code <= last_battle_code; ++code) {
            // Battle codes start at 0x00, and a missing table gives code 0.
            if (it == battle_tables.end() || !it->second.count(static_cast<std::uint8_t>(code)))
                return {table, static_cast<std::uint8_t>(code)};
        }
    }
    return {};
}

bool text_codec_t::is_valid_talk_char(const std::string& character) {
    if (character.empty()) return false;
    for (unsigned char c : character)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool text_codec_t::is_valid_battle_char(const std::string& character) {
    if (character.size() != 3) return false;
    const auto b0 = static_cast<unsigned char>(character[0]);
    const auto b1 = static_cast<unsigned char>(character[1]);
    const auto b2 = static_cast<unsigned char>(character[2]);
    auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    // The first byte must be 1110xxxx and the next two 10xxxxxx.
    if ((b0 & 0xF0) != 0xE0 || !continuation(b1) || !continuation(b2)) return false;
    // Overlong forms and UTF-16 surrogates are not characters.
    if (b0 == 0xE0 && b1 < 0xA0) return false;
    // ED A0-BF encodes U+D800-U+DFFF.
    if (b0 == 0xED && b1 >= 0xA0) return false;
    return true;
}

bool text_codec_t::set_talk_char(const std::string& character, char_code_t code) {
    // Both checks run before any table is touched, so a rejected call leaves the codec unchanged.
    if (!is_valid_talk_char(character) || !is_talk_page(code.page)) return false;
    map_char(talk_codes, talk_tables, counts.talk, character, code);
    return true;
}

bool text_codec_t::set_battle_char(const std::string& character, char_code_t code) {
    if (!is_valid_battle_char(character) || !is_battle_table(code.page)) return false;
    map_char(battle_codes, battle_tables, counts.battle, character, code);
    return true;
}

// Non-const because an absent page is given an empty table and a count.
void text_codec_t::for_each_talk_char(std::uint8_t page, const char_callback_t& callback) {
    each_char(talk_tables, counts.talk, page, callback);
}

void text_codec_t::for_each_battle_char(std::uint8_t table, const char_callback_t& callback) {
    each_char(battle_tables, counts.battle, table, callback);
}

void text_codec_t::save(const std::string& stem) const {
    const std::filesystem::path folder = base_ / stem;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The same ec is reused, so a failed create or a path that is not a folder throws before any
    // file is written. The message names the first talk file.
    if (ec || !std::filesystem::is_directory(folder, ec))
        throw std::runtime_error("open type_mapping file error: " + (folder / talk_file_name(first_talk_page)).string());
    // Pages and tables without an entry still get a file, written from this empty table.
    static const char_table_t none;
    auto table_of = [](const tables_t& tables, std::uint8_t key) -> const char_table_t& {
        auto it = tables.find(key);
        return it == tables.end() ? none : it->second;
    };
    for (int page = first_talk_page; page <= last_talk_page; ++page) {
        const auto p = static_cast<std::uint8_t>(page);
        write_talk_table(folder / talk_file_name(p), table_of(talk_tables, p));
    }
    for (std::uint8_t table = 1; table <= 2; ++table)
        write_battle_name_table(folder / battle_file_name(table), table_of(battle_tables, table));
}

} // namespace nes
