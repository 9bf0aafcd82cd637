#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace nes {

// One character table: code -> UTF-8 character (an empty character is a code
// that is known but stands for nothing).
using char_table_t = std::map<std::uint8_t, std::string>;

// The character-table ("type_mapping") files are UTF-8 text. Readers accept
// CR LF or LF and skip a byte-order mark; writers write CR LF, each file through
// a temporary file renamed over the old one.
//
// Every reader and writer throws std::runtime_error with the text
// "open type_mapping file error: " + path when the file cannot be read or
// written.

// The words of one line: cut at each space, each piece trimmed of white space;
// an empty piece is an empty word, a space at the very end adds no word, and an
// empty line has none.
std::vector<std::string> split_words(const std::string& line);

// A talk-page file: words of two hexadecimal digits (the code) followed by the
// character. A later word with the same code wins. A word without a hex digit
// in its first two characters throws std::runtime_error("invalid stoi argument").
char_table_t read_talk_table(const std::filesystem::path& path);
// Sixteen words to a line, each followed by a space, in code order.
void write_talk_table(const std::filesystem::path& path, const char_table_t& table);

// A battle-name file: no codes; characters of three bytes count up from 0x00.
// A word holds two characters (a one-character word gives an empty second
// entry); an empty word gives one empty entry.
char_table_t read_battle_name_table(const std::filesystem::path& path);
// Writes a stream that read_battle_name_table maps back code for code: a code
// the table lacks (a hole) or an empty entry is written as an empty word when it
// would open a word, and closes a one-character word otherwise. Holes thus come
// back as empty entries, and a last code opening a word is followed by one
// empty entry. Entries must be single 3-byte characters or empty.
void write_battle_name_table(const std::filesystem::path& path, const char_table_t& table);

} // namespace nes
