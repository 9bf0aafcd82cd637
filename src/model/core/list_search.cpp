/*
 * Runs the main window's search: it parses the text as a hex number, then either jumps to that row
 * or walks the list from the shared position for the next entry containing the text.
 */
#include "core/list_search.h"

#include <cctype>

namespace nes {

namespace {

// Returns the value of one hex digit of either case, or -1 for any other character.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::uint32_t> list_search_t::parse_number(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" counts as a prefix only when a digit follows; otherwise the "0"
    // alone is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hex_digit(text[i + 2]) >= 0)
        i += 2;
    // The 64-bit accumulator lets each step be checked against the 32-bit limit before it can
    // wrap.
    std::uint64_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        int d = hex_digit(text[i]);
        if (d < 0) break;
        any = true;
        value = value * 16 + static_cast<std::uint64_t>(d);
        // A ninth significant digit always passes 0xFFFFFFFF, so "100000000" is not a number.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (!any) return std::nullopt;
    auto v = static_cast<std::uint32_t>(value);
    // The sign wraps modulo 2^32, so "-1" gives 0xFFFFFFFF, which then fails the callers' 255
    // limit.
    if (negative) v = static_cast<std::uint32_t>(0u - v);
    return v;
}

std::optional<std::uint32_t> list_search_t::find_next_entry(const std::vector<std::string>& names) {
    if (auto n = parse_number(text); n && *n <= 255) {
        // The position moves one past the number's row, so a later text search resumes after it.
        // The number is returned even when names is shorter.
        position = *n + 1;
        return *n;
    }
    // position advances before the test, so repeated calls move on past each match. At the end
    // nothing is returned and position stays past the list. An empty text matches every entry.
    while (position < names.size()) {
        const std::uint32_t entry = position++;
        if (names[entry].find(text) != std::string::npos) return entry;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> list_search_t::find_next_text(const std::vector<std::string>& texts) {
    while (position < texts.size()) {
        const std::uint32_t entry = position++;
        if (texts[entry].find(text) != std::string::npos) return entry;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> list_search_t::find_next_number() {
    if (auto n = parse_number(text); n && *n <= 255) {
        position = *n + 1;
        return *n;
    }
    return std::nullopt;
}

} // namespace nes
