#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace nes {

// Display names of game codes. They are not in the image: the program carries
// them. Every table is ordered by code and never changes after start-up, so
// callers iterate it or go through the readers and lookups below. Names are
// UTF-8; several names repeat, so controls select by code, never by text.

extern const std::map<std::uint8_t, std::string_view> terrain_graphic_names;
extern const std::map<std::uint8_t, std::string_view> plot_type_names;
extern const std::map<std::uint8_t, std::string_view> goods_type_names;
extern const std::map<std::uint8_t, std::string_view> terrain_type_names;
extern const std::map<std::uint8_t, std::string_view> weapon_type_names;
extern const std::map<int, std::string_view> shop_type_names;
extern const std::map<std::uint8_t, std::string_view> target_names;
extern const std::map<std::uint8_t, std::string_view> side_names;
extern const std::map<std::uint8_t, std::string_view> music_names;
extern const std::map<std::uint8_t, std::string_view> sound_effect_names;
extern const std::map<std::uint8_t, std::string_view> special_sound_names;
extern const std::map<std::uint8_t, std::string_view> plot_animation_names;
extern const std::map<std::uint8_t, std::string_view> hero_state_names;
extern const std::map<std::uint8_t, std::string_view> plot_category_names;
extern const std::map<std::uint8_t, std::string_view> sprite_palette_labels;
extern const std::map<std::uint8_t, std::string_view> map_names;

// ---- readers: `f(code, name)` once per row, in ascending code order

namespace detail {
template <class Table, class F>
void for_each_row(const Table& table, F&& f) {
    for (const auto& [code, name] : table) f(code, name);
}
} // namespace detail

template <class F> void for_each_terrain_graphic_name(F&& f) { detail::for_each_row(terrain_graphic_names, f); }
template <class F> void for_each_plot_type_name(F&& f) { detail::for_each_row(plot_type_names, f); }
template <class F> void for_each_goods_type_name(F&& f) { detail::for_each_row(goods_type_names, f); }
template <class F> void for_each_terrain_type_name(F&& f) { detail::for_each_row(terrain_type_names, f); }
template <class F> void for_each_weapon_type_name(F&& f) { detail::for_each_row(weapon_type_names, f); }
template <class F> void for_each_target_name(F&& f) { detail::for_each_row(target_names, f); }
template <class F> void for_each_side_name(F&& f) { detail::for_each_row(side_names, f); }
template <class F> void for_each_music_name(F&& f) { detail::for_each_row(music_names, f); }
template <class F> void for_each_sound_effect_name(F&& f) { detail::for_each_row(sound_effect_names, f); }
template <class F> void for_each_special_sound_name(F&& f) { detail::for_each_row(special_sound_names, f); }
template <class F> void for_each_plot_animation_name(F&& f) { detail::for_each_row(plot_animation_names, f); }
template <class F> void for_each_plot_category_name(F&& f) { detail::for_each_row(plot_category_names, f); }
template <class F> void for_each_map_name(F&& f) { detail::for_each_row(map_names, f); }

// ---- lookups: the row's name, or an empty name for a code the table lacks.
// They only search: a byte from the image never grows a table.

std::string_view get_terrain_graphic_name(std::uint8_t code);
std::string_view get_plot_type_name(std::uint8_t code);
std::string_view get_goods_type_name(std::uint8_t code);
std::string_view get_target_name(std::uint8_t code);
std::string_view get_side_name(std::uint8_t code);
std::string_view get_plot_category_name(std::uint8_t code);
std::string_view find_map_name(std::uint8_t code);
std::string_view find_shop_type_name(int code);

// ---- skills

inline constexpr std::size_t skill_count = 13;
using skill_flags_t = std::array<bool, skill_count>;

// The characters of the thirteen skills in the order every list and dialog
// uses: 速 勇 智 避 策 耐 谋 医 临 识 觉 奋 命.
extern const std::array<std::string_view, skill_count> skill_characters;

// The character of each set flag followed by a blank, in skill order; empty
// when no flag is set. Flags past the thirteenth are ignored.
std::string format_skills(std::span<const bool> flags);
std::string format_skills(const skill_flags_t& flags);

} // namespace nes
