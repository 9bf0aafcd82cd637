#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "text/char_code.h"
#include "text/char_table_file.h"

namespace nes {

// The per-image character tables: which character each talk-font code and each
// battle-name code stands for, read from "<base>/<stem>/" (or "<base>/" when the
// image has no folder of its own yet) and always saved to "<base>/<stem>/".
class text_codec_t {
public:
    using tables_t = std::map<std::uint8_t, char_table_t>;  // page or table -> codes
    using char_callback_t = std::function<void(const std::string& character, std::uint8_t code)>;

    struct counts_t {
        std::map<std::uint8_t, std::uint16_t> talk;    // page 0xB0-0xBF -> codes held
        std::map<std::uint8_t, std::uint16_t> battle;  // table 1, 2 -> codes held
        // New codes are handed out only on an extended edition (rom_t::is_vexal).
        bool may_extend = false;
    };

    static constexpr std::uint8_t first_talk_page = 0xB0;
    static constexpr std::uint8_t last_talk_page = 0xBF;

    // An empty codec: no tables, nothing to hand out.
    text_codec_t() = default;
    // Loads the 18 files b0.dat-bf.dat, name1.dat, name2.dat. Throws
    // std::runtime_error("open type_mapping file error: " + path) for a file
    // that cannot be read and std::runtime_error("invalid stoi argument: " + path)
    // for a talk word without a code.
    text_codec_t(const std::string& stem, bool may_extend, std::filesystem::path base = "config");
    // A codec over tables held in memory; `save` then writes under `base`.
    static text_codec_t from_tables(tables_t talk, tables_t battle, bool may_extend,
                                    std::filesystem::path base = "config");

    // Page-0 elements as "%02X", talk characters from their page's table;
    // unknown codes and battle-name pages add nothing.
    std::string decode(const game_text_t& text) const;
    // The first character (bytes 4-5), then the second, then the third.
    std::string decode_battle_name(const battle_name_t& name) const;

    // The code of a character, or (0, 0) when it has none.
    char_code_t encode_talk_char(const std::string& character) const;
    char_code_t encode_battle_char(const std::string& character) const;

    // (page, glyph index) for a new talk character: the character's code is the
    // glyph index + 0x10. Only codes 0x10-0xAF are handed out. (0, 0) when none
    // can be given, always on a plain edition.
    char_code_t next_free_talk_code() const;
    // (table, code) for a new battle-name character, codes 0x00-0xFE only.
    char_code_t next_free_battle_code() const;

    // Maps a character to a code. The character that held the code loses its
    // reverse entry only when that entry pointed at this code. Returns false
    // and changes nothing for a character the files cannot hold (see below) or
    // a page or table that has no file; callers treat that as "no code".
    bool set_talk_char(const std::string& character, char_code_t code);
    bool set_battle_char(const std::string& character, char_code_t code);

    // A talk character is any non-empty text without white space or control
    // characters; a battle character is exactly one 3-byte UTF-8 character.
    static bool is_valid_talk_char(const std::string& character);
    static bool is_valid_battle_char(const std::string& character);

    // Calls back for every entry of one table in code order; a page or table
    // without a table gets an empty one.
    void for_each_talk_char(std::uint8_t page, const char_callback_t& callback);
    void for_each_battle_char(std::uint8_t table, const char_callback_t& callback);

    // Writes all 18 files into "<base>/<stem>/", creating the folders. Throws
    // std::runtime_error("open type_mapping file error: " + path) when a file
    // cannot be written; each file is replaced whole or not at all.
    void save(const std::string& stem) const;

    const std::filesystem::path& base() const { return base_; }

    std::map<std::string, char_code_t> talk_codes;
    std::map<std::string, char_code_t> battle_codes;
    tables_t talk_tables;
    tables_t battle_tables;
    counts_t counts;

private:
    // Builds the reverse maps and the counts from the tables.
    void index();

    std::filesystem::path base_ = "config";
};

} // namespace nes
