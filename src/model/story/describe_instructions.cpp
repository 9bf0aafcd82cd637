/*
 * Builds a one-line UTF-8 summary of an event's instruction list. Each instruction's exact dynamic
 * type picks a fixed text. The text gets the operand as two hex digits where the kind has one. The
 * fragments are joined in list order.
 */
#include "story/describe_instructions.h"

#include <cstdio>
#include <typeinfo>

namespace nes {

namespace {

std::string with_operand(const char* format, unsigned value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string bits_of(std::uint8_t value) {
    std::string s;
    // Bits are written from bit 7 down, so 0x05 becomes "00000101".
    for (int bit = 7; bit >= 0; --bit) s += ((value >> bit) & 1) ? '1' : '0';
    return s;
}

template <class kind_t>
bool is_a(const instruction_base_t& i) {
    // Exact type match, so a class derived from a listed kind matches none and adds no text.
    return typeid(i) == typeid(kind_t);
}

// Kinds are told apart by their exact type; anything else adds nothing.
std::string fragment(const instruction_base_t& i) {
    if (is_a<hotel_instruction_t>(i)) return "宿屋/";
    if (is_a<shop_instruction_t>(i)) return "商店/";
    if (is_a<upgrade_instruction_t>(i)) return "升一级/";
    if (is_a<hero_join_instruction_t>(i)) return "对话武将加入/";
    if (is_a<hero_disappear_instruction_t>(i)) return with_operand("武将[0X%02X]消失/", i.get_operand());
    if (is_a<hero_leave_instruction_t>(i)) return with_operand("武将[0X%02X]离开/", i.get_operand());
    if (is_a<hero_appear_instruction_t>(i)) return with_operand("武将[0X%02X]出现/", i.get_operand());
    if (is_a<change_music_instruction_t>(i)) return with_operand("切换曲子[0X%02X]/", i.get_operand());
    if (is_a<collect_goods_instruction_t>(i)) return with_operand("得到物品[0X%02X]/", i.get_operand());
    if (is_a<trigger_fight_instruction_t>(i)) return with_operand("触发战斗[0X%02X]/", i.get_operand());
    if (is_a<fight_status_instruction_t>(i)) {
        const auto& status = static_cast<const fight_status_instruction_t&>(i);
        // The address byte is the low byte of $63xx. Address 0x41 with operand 0x05 gives
        // "设置战斗状态[0X6341 00000101]/".
        return with_operand("设置战斗状态[0X%X ", 0x6300u + status.get_address()) + bits_of(status.get_operand()) +
               "]/";
    }
    return {};
}

} // namespace

std::string describe_instructions(const instruction_list_t& list) {
    std::string text;
    for (const auto& i : list)
        if (i) text += fragment(*i);
    return text;
}

} // namespace nes
