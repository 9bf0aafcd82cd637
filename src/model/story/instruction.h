#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace nes {

// One step of an event routine as the editor understands it. The patterned
// kinds are short 6502 sequences with one operand byte; the fixed kinds are
// built-in routines of the game that a text reaches by key and that have no
// bytes of their own here.
class instruction_base_t {
public:
    instruction_base_t() = default;
    virtual ~instruction_base_t() = default;

    // Kept for the shape of the interface; no caller asks for it.
    virtual bool get_flag() const { return false; }
    virtual const std::vector<std::uint8_t>& get_code() const { return code; }
    virtual const std::vector<std::uint8_t>& get_tail() const { return tail; }
    // Stores the byte at the kind's operand place. Kinds without an operand
    // ignore it and read 0.
    virtual void set_operand(std::uint8_t) {}
    virtual std::uint8_t get_operand() const { return 0; }

    std::vector<std::uint8_t> code;  // the kind's bytes, operand in place
    std::vector<std::uint8_t> tail;  // the bytes that end a stored event

protected:
    instruction_base_t(std::vector<std::uint8_t> c, std::vector<std::uint8_t> t)
        : code(std::move(c)), tail(std::move(t)) {}

    // `code` is a public field, so the operand accessors guard its length.
    void store_at(std::size_t place, std::uint8_t value) {
        if (place < code.size()) code[place] = value;
    }
    std::uint8_t byte_at(std::size_t place) const { return place < code.size() ? code[place] : 0; }
};

using instruction_ptr = std::shared_ptr<instruction_base_t>;
// In execution order.
using instruction_list_t = std::vector<instruction_ptr>;

// A freshly made patterned instruction holds FF at its operand place: the
// instruction dialog always sets the operand before the instruction is used.
inline constexpr std::uint8_t fresh_operand = 0xFF;

// LDY #p; JSR $EBDF: general p leaves the party.
class hero_leave_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 1;
    hero_leave_instruction_t() : instruction_base_t({0xA0, fresh_operand, 0x20, 0xDF, 0xEB}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// LDA #$80; STA $62p: general p shows up.
class hero_appear_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 3;
    hero_appear_instruction_t() : instruction_base_t({0xA9, 0x80, 0x8D, fresh_operand, 0x62}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// LDA #$00; STA $62p: general p vanishes.
class hero_disappear_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 3;
    hero_disappear_instruction_t() : instruction_base_t({0xA9, 0x00, 0x8D, fresh_operand, 0x62}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// LDA #p; JSR $C746: play music p.
class change_music_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 1;
    change_music_instruction_t() : instruction_base_t({0xA9, fresh_operand, 0x20, 0x46, 0xC7}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// LDA #p; JSR $EBA0: the party receives item p.
class collect_goods_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 1;
    collect_goods_instruction_t() : instruction_base_t({0xA9, fresh_operand, 0x20, 0xA0, 0xEB}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// JSR $D6B0; LDA #p; JSR $EB60 starts story battle p; the event then ends
// with JMP $F43F instead of RTS.
class trigger_fight_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 4;
    trigger_fight_instruction_t()
        : instruction_base_t({0x20, 0xB0, 0xD6, 0xA9, fresh_operand, 0x20, 0x60, 0xEB}, {0x4C, 0x3F, 0xF4}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
};

// LDA #p; STA $63a: the whole status byte of one group of eight story
// battles. The address byte is 0x40 + group and is fixed when made.
class fight_status_instruction_t : public instruction_base_t {
public:
    static constexpr std::size_t operand_place = 1;
    static constexpr std::size_t address_place = 3;
    explicit fight_status_instruction_t(std::uint8_t address)
        : instruction_base_t({0xA9, fresh_operand, 0x8D, address, 0x63}, {0x60}) {}
    void set_operand(std::uint8_t v) override { store_at(operand_place, v); }
    std::uint8_t get_operand() const override { return byte_at(operand_place); }
    std::uint8_t get_address() const { return byte_at(address_place); }
};

// The fixed events: no bytes, no operand.
class hero_join_instruction_t : public instruction_base_t {};
class hotel_instruction_t : public instruction_base_t {};
class shop_instruction_t : public instruction_base_t {};
class upgrade_instruction_t : public instruction_base_t {};

// Makes a new instruction of one kind with FF at its operand place. The
// fight-status kind takes its address byte: make_instruction<fight_status_instruction_t>(0x41).
template <std::derived_from<instruction_base_t> kind_t, class... args_t>
std::shared_ptr<kind_t> make_instruction(args_t&&... args) {
    return std::make_shared<kind_t>(std::forward<args_t>(args)...);
}

} // namespace nes
