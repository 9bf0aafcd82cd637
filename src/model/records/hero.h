#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/image_byte_ref.h"
#include "core/name_tables.h"
#include "text/char_code.h"

namespace nes {

class rom_t;

// One of the 256 generals, decoded from its variable-length record: 25 bytes
// of values, the name, then 0xFF. Plain images and the extended (Vexal)
// edition share the record but use bytes 12, 20 and 21 differently.
class hero_t {
public:
    static constexpr std::size_t fixed_size = 25;  // the name starts here
    // No character of a name may begin at this record byte or later: the game
    // stops reading there.
    static constexpr std::size_t name_stop = 50;
    static constexpr std::size_t attack_base = 0x52281;  // + general number
    static constexpr std::size_t death_base = 0x531B6;   // + general number

    std::uint8_t id = 0;
    std::uint8_t palette = 0;  // byte 0 bits 0-3
    std::uint8_t chapter = 0;  // byte 0 bits 4-7
    std::uint8_t sprite = 0;
    std::uint8_t intelligence = 0;
    std::uint8_t force = 0;
    std::uint8_t speed = 0;
    std::uint8_t troops = 0;
    std::uint8_t troop_school = 0;
    std::uint8_t plot = 0;
    std::uint8_t strategy = 0;
    std::uint8_t attack = 0;
    std::uint8_t defence = 0;
    std::uint8_t adviser_school = 0;  // byte 11 bits 0-3
    std::uint8_t terrain = 0;         // byte 11 bits 4-7
    std::uint8_t weapon = 0;          // byte 12 bits 0-2
    // Plain images: byte 12 bits 4-7 exactly as read (in place, low bits
    // clear). Their meaning is unknown, so they go back untouched.
    std::uint8_t byte12_kept = 0;
    std::uint8_t drop = 0;
    std::array<std::uint8_t, 6> strips{};  // top strip first
    std::array<std::uint8_t, 6> banks{};
    skill_flags_t skills{};  // all clear on plain images
    // Characters 1-3 of the battle name: page = battle-name table (1 or 2, 0
    // for an absent character), code = its code (0xFF also stands for none).
    std::array<char_code_t, 3> battle_name{};
    game_text_t name;
    // The attack byte (battle model or special attack) and the death-animation
    // byte, kept outside the record. The table's save never writes them.
    image_byte_ref_t attack_ref;
    image_byte_ref_t death_ref;

    // Decodes the record at `offset` of the image. References are not touched.
    void decode(bool vexal, const rom_t& image, std::size_t offset, std::uint8_t number);
    // The same from a record held elsewhere; the name ends with the bytes.
    // Throws nes::image_error for fewer than 25 bytes.
    void decode(bool vexal, std::span<const std::uint8_t> record, std::uint8_t number);
    // Writes the record at `offset`; returns its length (25 + name bytes +
    // 1). Throws nes::fence_error, writing nothing, for an offset outside
    // the general records' region.
    std::size_t encode(bool vexal, rom_t& image, std::size_t offset) const;
    // The same into a buffer; throws nes::image_error when it is too small.
    std::size_t encode(bool vexal, std::span<std::uint8_t> destination) const;
    // The record's bytes as `encode` writes them.
    std::vector<std::uint8_t> record(bool vexal) const;
    std::size_t record_length() const;
    // The bytes the record at `offset` takes in the image as it stands: its
    // fixed bytes and its name up to where the name's reading ended. A name
    // stored otherwise than `encode` writes it may take more or fewer bytes
    // than `record_length`. Throws nes::image_error when the fixed bytes pass
    // the image's end.
    static std::size_t stored_length(const rom_t& image, std::size_t offset);

    // Points both references at this general's bytes of `image`.
    void bind_refs(rom_t& image);

    game_text_t get_name() const { return name; }

    // Whether a name, written from record byte 25, starts every character
    // (page byte or code) before record byte 50, so that it reads back whole.
    static bool name_fits(const game_text_t& name);
    bool name_fits() const { return name_fits(name); }

    // The battle name in the six-byte form of the text codec (third character
    // first, (0, 0) for no character), and back.
    battle_name_t battle_name_bytes() const;
    void set_battle_name(const battle_name_t& bytes);

    // ---- the steps of decode and encode; `record` is at least 25 bytes
    void decode_portrait_banks(bool vexal, std::span<const std::uint8_t> record);
    void decode_battle_name(std::span<const std::uint8_t> record);
    // The name reader needs the image: the name ends where the image does.
    void decode_name(const rom_t& image, std::size_t offset);
    void decode_name(std::span<const std::uint8_t> record);
    void decode_skills(bool vexal, std::span<const std::uint8_t> record);
    void encode_portrait_banks(bool vexal, std::span<std::uint8_t> record) const;
    void encode_battle_name(std::span<std::uint8_t> record) const;
    // Puts the name from byte 25 on (the record grows or shrinks to fit);
    // returns the name's length including its closing 0xFF.
    std::size_t encode_name(std::vector<std::uint8_t>& record) const;
    void encode_skills(bool vexal, std::span<std::uint8_t> record) const;

private:
    void decode_fixed(bool vexal, std::span<const std::uint8_t> record, std::uint8_t number);
};

} // namespace nes
