#include "story/parse_instructions.h"

#include <optional>

#include "core/rom.h"

namespace nes {

namespace {

// The bytes from one position; a byte past the image reads as no value, so
// it equals no pattern byte.
class window_t {
public:
    window_t(std::span<const std::uint8_t> image, std::size_t q) : image_(image), q_(q) {}
    std::optional<std::uint8_t> operator[](std::size_t k) const {
        if (q_ >= image_.size() || k >= image_.size() - q_) return std::nullopt;
        return image_[q_ + k];
    }
    bool is(std::size_t k, std::uint8_t value) const { return (*this)[k] == value; }
    bool is(std::size_t k, std::uint8_t a, std::uint8_t b, std::uint8_t c) const {
        return is(k, a) && is(k + 1, b) && is(k + 2, c);
    }

private:
    std::span<const std::uint8_t> image_;
    std::size_t q_;
};

template <class kind_t, class... args_t>
void add(instruction_list_t& list, std::uint8_t operand, args_t... args) {
    auto made = make_instruction<kind_t>(args...);
    made->set_operand(operand);
    list.push_back(std::move(made));
}

// Recognises one instruction at the window; returns how far to advance, or 0
// when nothing starts here.
std::size_t recognise(instruction_list_t& list, const window_t& b) {
    if (b.is(2, 0x20, 0xDF, 0xEB)) {
        add<hero_leave_instruction_t>(list, *b[1]);
        return 5;
    }
    // The STA must hit page $62: A9 80 8D aa 63 stores a fight status, and
    // taking it for a general would turn it into a store to $62aa when the
    // event is written back.
    if (b.is(0, 0xA9, 0x80, 0x8D) && b.is(4, 0x62)) {
        add<hero_appear_instruction_t>(list, *b[3]);
        return 5;
    }
    if (b.is(0, 0xA9, 0x00, 0x8D) && b.is(4, 0x62)) {
        add<hero_disappear_instruction_t>(list, *b[3]);
        return 5;
    }
    if (b.is(2, 0x20, 0x46, 0xC7)) {
        add<change_music_instruction_t>(list, *b[1]);
        return 5;
    }
    if (b.is(2, 0x20, 0xA0, 0xEB)) {
        add<collect_goods_instruction_t>(list, *b[1]);
        return 5;
    }
    if (b.is(0, 0x20, 0xB0, 0xD6) && b[4]) {
        add<trigger_fight_instruction_t>(list, *b[4]);
        return 8;
    }
    if (b.is(2, 0x8D) && b.is(4, 0x63) && b[1] && b[3]) {
        add<fight_status_instruction_t>(list, *b[1], *b[3]);
        return 5;
    }
    return 0;
}

} // namespace

void parse_instructions(instruction_list_t& list, std::span<const std::uint8_t> image, std::size_t begin,
                        std::size_t end) {
    for (std::size_t q = begin; q < end && q < image.size();) {
        std::size_t step = recognise(list, window_t(image, q));
        q += step ? step : 1;
    }
}

void parse_instructions(instruction_list_t& list, const rom_t& image, std::size_t begin, std::size_t end) {
    parse_instructions(list, image.data, begin, end);
}

} // namespace nes
