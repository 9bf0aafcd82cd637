/*
 * Reads and writes one stratagem: seven attribute bytes, each from its own table, and a name found
 * through a split pointer table. Each attribute byte is compared with the value read from it, and
 * written back only when that value changed, because some bytes are shared with other records.
 * `encode` writes the name at the caller's destination inside a fence of the name region.
 */
#include "records/plot.h"

#include "core/rom.h"
#include "records/plot_table.h"
#include "text/closed_name.h"

namespace nes {

namespace {

// Stratagem names: any page byte up to 0xFE, read no further than the game does.
constexpr closed_name_rule_t plot_name_rule{record_name_rule.page_last, plot_t::name_limit};

// The written byte can differ from the compared value, as for always_success, where a bool is
// compared but a byte is written.
template <class T>
void write_if_changed(rom_t& image, std::size_t offset, T value, T was, std::uint8_t byte) {
    if (value != was) image.set_byte(offset, byte);
}

} // namespace

void plot_t::decode(const rom_t& image, std::uint8_t n) {
    index = n;
    decode_attributes(image);
    // The 16-bit pointer counts from name_base, so the name lies at most 0xFFFF bytes past it.
    const std::size_t at = name_base + image.split_word(pointer_low + n, pointer_high + n);
    name = read_closed_name(image, at, at, plot_name_rule).name;
}

void plot_t::decode_attributes(const rom_t& image) {
    level = image.byte(level_base + index);
    type = image.byte(type_base + index);
    our_sp = image.byte(our_sp_base + index);
    our_target = image.byte(our_target_base + index);
    // Any byte other than 0x80 reads as false; since writes happen only on change, a byte such as
    // 0x40 stays until the flag is toggled.
    always_success = image.byte(always_success_base + index) == 0x80;
    enemy_target = image.byte(enemy_target_base + index);
    enemy_sp = image.byte(enemy_sp_base + index);
    // This snapshot is the baseline that encode_attributes compares against.
    read_ = {level, type, our_sp, our_target, enemy_target, enemy_sp, always_success};
}

void plot_t::encode_attributes(rom_t& image) const {
    write_if_changed(image, level_base + index, level, read_.level, level);
    write_if_changed(image, type_base + index, type, read_.type, type);
    write_if_changed(image, our_sp_base + index, our_sp, read_.our_sp, our_sp);
    write_if_changed(image, enemy_sp_base + index, enemy_sp, read_.enemy_sp, enemy_sp);
    write_if_changed(image, always_success_base + index, always_success, read_.always_success,
                     std::uint8_t(always_success ? 0x80 : 0x00));
    write_if_changed(image, our_target_base + index, our_target, read_.our_target, our_target);
    write_if_changed(image, enemy_target_base + index, enemy_target, read_.enemy_target, enemy_target);
}

std::size_t plot_t::encode(rom_t& image, std::size_t destination) const {
    const auto bytes = name_bytes(name);
    // The size check comes before the fence, so an image too short fails first.
    image.require(destination, bytes.size(), "stratagem name");
    // The name may land only among the stratagem names, whatever
    // destination it is given.
    write_fence_t fence(image, plot_table_t::record_ranges());
    encode_attributes(image);
    image.write(destination, bytes);
    fence.commit();
    return bytes.size();
}

std::vector<std::uint8_t> plot_t::name_bytes(const game_text_t& name) { return encode_closed_name(name); }

// A name of 256 bytes, its 0xFF included, reads back; a name of 257 bytes does not.
bool plot_t::name_reads_back(const game_text_t& name) { return name_bytes(name).size() <= name_limit; }

} // namespace nes
