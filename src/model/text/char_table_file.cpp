/*
 * Reads and writes the two text files that map game character codes to strings. In a talk-table
 * file each space-separated word opens with its code in hex, and the string follows. In a
 * battle-name file entries are numbered by position: a word packs two entries, and an empty word
 * stands for one empty entry. Both readers share line reading with byte-order-mark removal, and
 * both writers go through `write_file_safely`, starting a new CR LF line after every 16 or 8
 * words.
 */
#include "text/char_table_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>

#include "core/safe_file.h"

namespace nes {

namespace {

std::runtime_error file_error(const std::filesystem::path& path) {
    return std::runtime_error("open type_mapping file error: " + path.string());
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && is_blank(s[a])) ++a;
    while (b > a && is_blank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// The file's lines, line ends removed, a leading byte-order mark skipped.
std::vector<std::string> read_lines(const std::filesystem::path& path) {
    std::error_code ec;
    // A directory is refused with the same error as a file that cannot be opened.
    if (std::filesystem::is_directory(path, ec)) throw file_error(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw file_error(path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw file_error(path);
    // rfind at position 0 tests only for a prefix, here the UTF-8 byte-order mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= keeps the text after the last newline as a line, so "a\nb\n" yields "a", "b" and an
    // empty last line, and an empty file yields one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Only one CR before the LF is removed, so CR LF and LF files read alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!write_file_safely(path, bytes)) throw file_error(path);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code of a talk word: the hex digits that open its first two characters.
// The message names the file: the load reads eighteen of them.
std::uint8_t word_code(const std::string& word, const std::filesystem::path& path) {
    int value = 0, digits = 0;
    // At most the first two characters are read, and a non-digit ends the code: "7Ax" gives 0x7A,
    // while "7xy" gives 7.
    for (std::size_t i = 0; i < 2 && i < word.size(); ++i) {
        const int d = hex_digit(word[i]);
        if (d < 0) break;
        value = value * 16 + d;
        ++digits;
    }
    // Only a word with no leading hex digit fails, and that includes the empty word that a doubled
    // space yields.
    if (digits == 0) throw std::runtime_error("invalid stoi argument: " + path.string());
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    // An empty line gives no words, while a line holding one space gives one empty word.
    if (line.empty()) return words;
    std::size_t start = 0;
    while (true) {
        // Only a space splits words; trim then strips tabs and CRs from each word.
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(trim(line.substr(start)));
            break;
        }
        words.push_back(trim(line.substr(start, space - start)));
        start = space + 1;
        if (start == line.size()) break;  // a closing space adds no word
    }
    return words;
}

char_table_t read_talk_table(const std::filesystem::path& path) {
    char_table_t table;
    for (const auto& line : read_lines(path)) {
        for (const auto& word : split_words(line)) {
            const std::uint8_t code = word_code(word, path);
            // A later word with the same code replaces an earlier one, and a bare code maps to an
            // empty string.
            table[code] = word.size() > 2 ? word.substr(2) : std::string();
        }
    }
    return table;
}

void write_talk_table(const std::filesystem::path& path, const char_table_t& table) {
    std::string text;
    int n = 0;
    for (const auto& [code, ch] : table) {
        char hex[3];
        // Codes are written as two upper-case hex digits, which the reader takes back as the code.
        std::snprintf(hex, sizeof hex, "%02X", code);
        text += hex;
        text += ch;
        text += ' ';
        if (++n % 16 == 0) text += "\r\n";
    }
    write_text(path, text);
}

char_table_t read_battle_name_table(const std::filesystem::path& path) {
    char_table_t table;
    int counter = 0;
    // Entries numbered past FF are dropped.
    auto enter = [&](int code, std::string ch) {
        if (code <= 0xFF) table.emplace(static_cast<std::uint8_t>(code), std::move(ch));
    };
    for (const auto& line : read_lines(path)) {
        for (const auto& word : split_words(line)) {
            if (word.empty()) {
                enter(counter, {});
                counter += 1;
            } else {
                // A word packs two 3-byte entries: "abcdef" at counter 4 gives 4 → "abc" and 5 →
                // "def". A word shorter than four bytes gives an empty second entry, and bytes
                // past the sixth are lost.
                enter(counter, word.substr(0, 3));
                enter(counter + 1, word.size() > 3 ? word.substr(3, 3) : std::string());
                counter += 2;
            }
        }
    }
    return table;
}

void write_battle_name_table(const std::filesystem::path& path, const char_table_t& table) {
    std::string text;
    auto entry = [&](int code) -> std::string {
        auto it = table.find(static_cast<std::uint8_t>(code));
        return it == table.end() ? std::string() : it->second;
    };
    // The highest code held, or -1 for an empty table so that the loop writes nothing.
    const int last = table.empty() ? -1 : table.rbegin()->first;
    int words = 0;
    for (int code = 0; code <= last;) {
        const std::string first = entry(code);
        // A missing or empty entry becomes an empty word, which is just the separator space that
        // the reader counts as one code.
        if (first.empty()) {
            // An empty word: one empty entry, and the next word starts at code + 1.
            code += 1;
        } else {
            text += first;
            // An empty second entry is simply left out: 4 → "abc" with 5 missing writes "abc",
            // which reads back as 4 and an empty 5.
            if (code + 1 <= last) text += entry(code + 1);
            code += 2;
        }
        text += ' ';
        if (++words % 8 == 0) text += "\r\n";
    }
    write_text(path, text);
}

} // namespace nes
