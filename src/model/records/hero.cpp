#include "records/hero.h"

#include <algorithm>

#include "core/rom.h"
#include "records/hero_table.h"
#include "text/closed_name.h"

namespace nes {

namespace {

// Byte 21 bits 0-2 pick a row; row bit 2 puts character 1 in battle-name
// table 2, bit 1 character 2 and bit 0 character 3.
std::uint8_t row_table(unsigned row, unsigned character) {
    return (row >> (2 - character)) & 1 ? 2 : 1;
}

// Vexal skills kept in byte 12: skill index -> bit.
struct skill_bit_t {
    std::size_t skill;
    unsigned bit;
};
constexpr skill_bit_t byte12_skills[] = {{0, 6}, {1, 5}, {2, 4}, {3, 7}, {4, 3}};
// Skills 5-12 ("耐" to "命") sit in byte 20, bits 7 down to 0.
constexpr std::size_t first_byte20_skill = 5;

// The name of the record at `offset`: what decoding shows and what the
// record's stored length counts come from this one reading.
closed_name_read_t read_name(const rom_t& image, std::size_t offset) {
    return read_closed_name(image, offset + hero_t::fixed_size, offset, general_name_rule);
}

} // namespace

void hero_t::decode(bool vexal, const rom_t& image, std::size_t offset, std::uint8_t number) {
    decode_fixed(vexal, image.span(offset, fixed_size), number);
    decode_name(image, offset);
}

void hero_t::decode(bool vexal, std::span<const std::uint8_t> record, std::uint8_t number) {
    if (record.size() < fixed_size) throw image_error("general record shorter than its fixed bytes");
    decode_fixed(vexal, record, number);
    decode_name(record);
}

void hero_t::decode_fixed(bool vexal, std::span<const std::uint8_t> r, std::uint8_t number) {
    id = number;
    palette = r[0] & 0x0F;
    chapter = r[0] >> 4;
    sprite = r[1];
    intelligence = r[2];
    force = r[3];
    speed = r[4];
    troops = r[5];
    troop_school = r[6];
    plot = r[7];
    strategy = r[8];
    attack = r[9];
    defence = r[10];
    adviser_school = r[11] & 0x0F;
    terrain = r[11] >> 4;
    weapon = r[12] & 0x07;
    byte12_kept = vexal ? 0 : r[12] & 0xF0;
    drop = r[13];
    std::copy_n(r.begin() + 14, strips.size(), strips.begin());
    decode_portrait_banks(vexal, r);
    decode_battle_name(r);
    decode_skills(vexal, r);
}

std::vector<std::uint8_t> hero_t::record(bool vexal) const {
    std::vector<std::uint8_t> r(fixed_size, 0);
    r[0] = static_cast<std::uint8_t>((chapter << 4) | (palette & 0x0F));
    r[1] = sprite;
    r[2] = intelligence;
    r[3] = force;
    r[4] = speed;
    r[5] = troops;
    r[6] = troop_school;
    r[7] = plot;
    r[8] = strategy;
    r[9] = attack;
    r[10] = defence;
    r[11] = static_cast<std::uint8_t>((terrain << 4) | (adviser_school & 0x0F));
    // Bit 3 is written clear on plain images.
    r[12] = static_cast<std::uint8_t>((weapon & 0x07) | (vexal ? 0 : byte12_kept & 0xF0));
    r[13] = drop;
    std::copy(strips.begin(), strips.end(), r.begin() + 14);
    encode_portrait_banks(vexal, r);
    encode_skills(vexal, r);
    encode_battle_name(r);
    encode_name(r);
    return r;
}

std::size_t hero_t::encode(bool vexal, rom_t& image, std::size_t offset) const {
    const auto bytes = record(vexal);
    // A record may land only among the general records, whatever offset it
    // is given.
    write_fence_t fence(image, {hero_table_t::records_region});
    image.write(offset, bytes);
    fence.commit();
    return bytes.size();
}

std::size_t hero_t::encode(bool vexal, std::span<std::uint8_t> destination) const {
    const auto bytes = record(vexal);
    if (destination.size() < bytes.size()) throw image_error("general record does not fit its destination");
    std::copy(bytes.begin(), bytes.end(), destination.begin());
    return bytes.size();
}

std::size_t hero_t::record_length() const { return fixed_size + encode_closed_name(name).size(); }

std::size_t hero_t::stored_length(const rom_t& image, std::size_t offset) {
    image.require(offset, fixed_size, "general record");
    return fixed_size + read_name(image, offset).size;
}

void hero_t::bind_refs(rom_t& image) {
    attack_ref = image_byte_ref_t(&image, attack_base + id);
    death_ref = image_byte_ref_t(&image, death_base + id);
}

bool hero_t::name_fits(const game_text_t& name) {
    std::size_t pos = fixed_size;
    std::uint8_t page = 0;
    for (const auto& e : name) {
        if (pos >= name_stop) return false;
        if (e.page != page) {
            page = e.page;
            ++pos;
        }
        ++pos;
    }
    return true;
}

battle_name_t hero_t::battle_name_bytes() const {
    battle_name_t out{};
    for (unsigned k = 0; k < 3; ++k) {
        const auto& c = battle_name[k];
        if (c.page == 0 || c.code == 0xFF) continue;
        out[4 - 2 * k] = c.page;
        out[5 - 2 * k] = c.code;
    }
    return out;
}

void hero_t::set_battle_name(const battle_name_t& bytes) {
    for (unsigned k = 0; k < 3; ++k) {
        const std::uint8_t table = bytes[4 - 2 * k];
        battle_name[k] = table == 0 ? char_code_t{0, 0xFF} : char_code_t{table, bytes[5 - 2 * k]};
    }
}

void hero_t::decode_portrait_banks(bool vexal, std::span<const std::uint8_t> record) {
    if (vexal) {
        banks.fill(static_cast<std::uint8_t>(record[21] >> 4));
        return;
    }
    const unsigned w = (record[20] << 8) | record[21];
    for (unsigned i = 0; i < banks.size(); ++i) banks[i] = static_cast<std::uint8_t>((w >> (14 - 2 * i)) & 0x03);
}

void hero_t::encode_portrait_banks(bool vexal, std::span<std::uint8_t> record) const {
    if (vexal) {
        // The edition keeps one bank for all six strips: strip 1's stands for all.
        record[21] = static_cast<std::uint8_t>((record[21] & 0x0F) | ((banks[0] & 0x0F) << 4));
        return;
    }
    unsigned w = 0;
    for (unsigned i = 0; i < banks.size(); ++i) w |= (banks[i] & 0x03u) << (14 - 2 * i);
    record[20] = static_cast<std::uint8_t>(w >> 8);
    record[21] = static_cast<std::uint8_t>((record[21] & 0x0F) | (w & 0xF0));
}

void hero_t::decode_battle_name(std::span<const std::uint8_t> record) {
    const unsigned row = record[21] & 0x08 ? 0 : record[21] & 0x07;
    for (unsigned k = 0; k < 3; ++k) battle_name[k] = {row_table(row, k), record[22 + k]};
}

void hero_t::encode_battle_name(std::span<std::uint8_t> record) const {
    unsigned row = 0;
    for (unsigned candidate = 0; candidate < 8; ++candidate) {
        bool match = true;
        for (unsigned k = 0; k < 3; ++k) {
            const std::uint8_t table = battle_name[k].page == 0 ? 1 : battle_name[k].page;
            match = match && table == row_table(candidate, k);
        }
        if (match) {
            row = candidate;
            break;
        }
    }
    record[21] = static_cast<std::uint8_t>((record[21] & 0xF0) | row);
    for (unsigned k = 0; k < 3; ++k) record[22 + k] = battle_name[k].page == 0 ? 0xFF : battle_name[k].code;
}

void hero_t::decode_name(const rom_t& image, std::size_t offset) {
    name = read_name(image, offset).name;
}

void hero_t::decode_name(std::span<const std::uint8_t> record) {
    // The shared reader works on an image; a record alone is one.
    const rom_t bytes(std::vector<std::uint8_t>(record.begin(), record.end()), 0);
    name = read_name(bytes, 0).name;
}

std::size_t hero_t::encode_name(std::vector<std::uint8_t>& record) const {
    const auto bytes = encode_closed_name(name);
    record.resize(fixed_size);
    record.insert(record.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

void hero_t::decode_skills(bool vexal, std::span<const std::uint8_t> record) {
    skills.fill(false);
    if (!vexal) return;
    for (const auto& s : byte12_skills) skills[s.skill] = (record[12] >> s.bit) & 1;
    for (std::size_t i = first_byte20_skill; i < skill_count; ++i) skills[i] = (record[20] >> (12 - i)) & 1;
}

void hero_t::encode_skills(bool vexal, std::span<std::uint8_t> record) const {
    if (!vexal) return;
    unsigned b12 = record[12] & 0x07;
    for (const auto& s : byte12_skills)
        if (skills[s.skill]) b12 |= 1u << s.bit;
    unsigned b20 = 0;
    for (std::size_t i = first_byte20_skill; i < skill_count; ++i)
        if (skills[i]) b20 |= 1u << (12 - i);
    record[12] = static_cast<std::uint8_t>(b12);
    record[20] = static_cast<std::uint8_t>(b20);
}

} // namespace nes
