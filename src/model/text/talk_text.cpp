#include "text/talk_text.h"

#include <algorithm>
#include <array>

#include "core/rom.h"
#include "text/page_ranges.h"

namespace nes {

namespace {

bool takes_second_operand(std::uint8_t operand) { return operand == 0xEE || operand == 0xEF; }

bool is_character_code(std::uint8_t code) { return code >= 0x10 && code <= 0xAF; }

// talk_operand_codes as a table: the reader asks for every control byte of
// every text of the bank.
bool takes_operand(std::uint8_t code) {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (std::uint8_t c : talk_operand_codes) t[c] = true;
        return t;
    }();
    return table[code];
}

} // namespace

talk_text_read_t read_talk_text(std::span<const std::uint8_t> image, std::size_t offset, bool vexal) {
    if (offset > image.size()) return {};
    const std::size_t n = std::min(talk_text_read_cap, image.size() - offset);
    const std::uint8_t* b = image.data() + offset;
    const std::uint8_t page_last = vexal ? page_range::talk_last_vexal : page_range::talk_last_plain;

    // Gathered on the stack and copied once: the bank reads thousands of texts.
    // A text holds at most one element a byte.
    struct {
        std::array<char_code_t, talk_text_read_cap> elements;
        std::size_t count = 0;
        void push_back(char_code_t e) { elements[count++] = e; }
    } text;
    const auto done = [&](std::size_t size, bool closed) {
        return talk_text_read_t{
            game_text_t(text.elements.begin(), text.elements.begin() + static_cast<std::ptrdiff_t>(text.count)), size,
            closed};
    };
    std::uint8_t page = 0;
    std::size_t pos = 0;
    // Every iteration starts where a new element would; FF and FE end the
    // text only there (as operands they are plain bytes).
    while (pos < n) {
        const std::uint8_t c = b[pos];
        if (c == 0xFF || c == 0xFE) return done(pos + 1, true);
        if (c == 0xF8 || c == 0xF9) {
            if (pos + 2 >= n) break;
            text.push_back({0, c});
            text.push_back({0, b[pos + 1]});
            text.push_back({0, b[pos + 2]});
            pos += 3;
            if (c == 0xF9) return done(pos, true);
        } else if (c >= page_range::talk_first && c <= page_last) {
            if (pos + 1 >= n) break;
            page = c;
            text.push_back({page, b[pos + 1]});
            pos += 2;
        } else if (is_character_code(c)) {
            text.push_back({page, c});
            pos += 1;
        } else if (takes_operand(c)) {
            if (pos + 1 >= n) break;
            const std::uint8_t op = b[pos + 1];
            const bool second = takes_second_operand(op);
            if (second && pos + 2 >= n) break;
            text.push_back({0, c});
            text.push_back({0, op});
            if (second) text.push_back({0, b[pos + 2]});
            pos += second ? 3 : 2;
        } else {
            text.push_back({0, c});
            pos += 1;
        }
    }
    // Cut short: `size` counts the bytes of the elements kept.
    return done(pos, false);
}

game_text_t decode_talk_text(std::span<const std::uint8_t> image, std::size_t offset, bool vexal) {
    return read_talk_text(image, offset, vexal).text;
}

game_text_t decode_talk_text(const rom_t& image, std::size_t offset, bool vexal) {
    // span() checks the offset; the text itself is read no further than the
    // image end.
    return decode_talk_text(image.span(offset, image.size() - std::min(offset, image.size())), 0, vexal);
}

std::optional<std::vector<std::uint8_t>> encode_talk_text(const game_text_t& text) {
    std::vector<std::uint8_t> out;
    std::uint8_t page = 0;
    std::size_t i = 0;
    // Copies the operand at text[i] if it is there and is a plain byte.
    auto operand = [&]() -> std::optional<std::uint8_t> {
        if (i >= text.size() || text[i].page != 0) return std::nullopt;
        out.push_back(text[i].code);
        return text[i++].code;
    };

    while (i < text.size()) {
        const char_code_t e = text[i++];
        if (e.page != 0) {
            if (e.page < page_range::talk_first || e.page > page_range::talk_last_vexal) return std::nullopt;
            if (e.page != page || !is_character_code(e.code)) out.push_back(e.page);
            page = e.page;
            out.push_back(e.code);
            continue;
        }
        page = 0;
        out.push_back(e.code);
        if (e.code == 0xF8 || e.code == 0xF9) {
            if (!operand() || !operand()) return std::nullopt;
            // The F9 command ends the text by itself; the reader stops here.
            if (e.code == 0xF9) return out;
        } else if (talk_operand_codes.count(e.code)) {
            auto op = operand();
            if (!op) return std::nullopt;
            if (takes_second_operand(*op) && !operand()) return std::nullopt;
        }
    }
    out.push_back(0xFF);
    return out;
}

std::size_t encode_talk_text(std::span<std::uint8_t> destination, const game_text_t& text) {
    auto bytes = encode_talk_text(text);
    if (!bytes || bytes->size() > talk_text_max_size || bytes->size() > destination.size()) return 0;
    std::copy(bytes->begin(), bytes->end(), destination.begin());
    return bytes->size();
}

} // namespace nes
