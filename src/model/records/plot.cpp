#include "records/plot.h"

#include "core/rom.h"
#include "records/plot_table.h"
#include "text/closed_name.h"

namespace nes {

namespace {

// Stratagem names: any page byte up to 0xFE, read no further than the game does.
constexpr closed_name_rule_t plot_name_rule{record_name_rule.page_last, plot_t::name_limit};

template <class T>
void write_if_changed(rom_t& rom, std::size_t offset, T value, T was, std::uint8_t byte) {
    if (value != was) rom.set_byte(offset, byte);
}

} // namespace

void plot_t::decode(const rom_t& rom, std::uint8_t n) {
    index = n;
    decode_attributes(rom);
    const std::size_t at = name_base + rom.split_word(pointer_low + n, pointer_high + n);
    name = read_closed_name(rom, at, at, plot_name_rule).name;
}

void plot_t::decode_attributes(const rom_t& rom) {
    level = rom.byte(level_base + index);
    type = rom.byte(type_base + index);
    our_sp = rom.byte(our_sp_base + index);
    our_target = rom.byte(our_target_base + index);
    always_success = rom.byte(always_success_base + index) == 0x80;
    enemy_target = rom.byte(enemy_target_base + index);
    enemy_sp = rom.byte(enemy_sp_base + index);
    read_ = {level, type, our_sp, our_target, enemy_target, enemy_sp, always_success};
}

void plot_t::encode_attributes(rom_t& rom) const {
    write_if_changed(rom, level_base + index, level, read_.level, level);
    write_if_changed(rom, type_base + index, type, read_.type, type);
    write_if_changed(rom, our_sp_base + index, our_sp, read_.our_sp, our_sp);
    write_if_changed(rom, enemy_sp_base + index, enemy_sp, read_.enemy_sp, enemy_sp);
    write_if_changed(rom, always_success_base + index, always_success, read_.always_success,
                     std::uint8_t(always_success ? 0x80 : 0x00));
    write_if_changed(rom, our_target_base + index, our_target, read_.our_target, our_target);
    write_if_changed(rom, enemy_target_base + index, enemy_target, read_.enemy_target, enemy_target);
}

std::size_t plot_t::encode(rom_t& rom, std::size_t destination) const {
    const auto bytes = name_bytes(name);
    rom.require(destination, bytes.size(), "stratagem name");
    // The name may land only among the stratagem names, whatever
    // destination it is given.
    write_fence_t fence(rom, plot_table_t::record_ranges());
    encode_attributes(rom);
    rom.write(destination, bytes);
    fence.commit();
    return bytes.size();
}

std::vector<std::uint8_t> plot_t::name_bytes(const game_text_t& name) { return encode_closed_name(name); }

bool plot_t::name_reads_back(const game_text_t& name) { return name_bytes(name).size() <= name_limit; }

} // namespace nes
