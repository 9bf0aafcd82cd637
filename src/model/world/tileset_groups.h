#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace nes {

inline constexpr std::size_t tileset_group_count = 11;

// Group number -> the layout ids whose maps draw with that group.
extern const std::map<std::uint8_t, std::set<std::uint16_t>> tileset_groups;
// Maps whose group is fixed whatever their layout (the only way to reach group 9).
extern const std::map<std::uint8_t, std::uint8_t> tileset_group_overrides;
// B(g): the start of each group's element bank A. Bank B follows at +0x400,
// the five part tables at +0x800.
extern const std::array<std::size_t, tileset_group_count> tileset_group_bases;

// The override of the map when it has one, else the group whose set holds the
// layout id; nothing when no set holds it.
std::optional<std::uint8_t> find_tileset_group(std::uint16_t layout_id, std::uint8_t map_id);
// The same, but a layout id of no group throws nes::map_graphics_error.
std::uint8_t get_tileset_group(std::uint16_t layout_id, std::uint8_t map_id);

} // namespace nes
