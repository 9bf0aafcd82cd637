#pragma once
#include <cstdint>

namespace nes {

// The byte forms of the image disagree on which bytes are page bytes. Each
// range is named here once so that nobody "unifies" them by accident.
namespace page_range {
// Talk texts of a plain edition.
inline constexpr std::uint8_t talk_first = 0xB0;
inline constexpr std::uint8_t talk_last_plain = 0xBC;
// Talk texts of an extended edition, which has sixteen font banks.
inline constexpr std::uint8_t talk_last_vexal = 0xBF;
// Names inside general records.
inline constexpr std::uint8_t general_name_last = 0xBF;
// Names inside item and stratagem records.
inline constexpr std::uint8_t record_name_last = 0xFE;
// Fixed-length name fields: every byte from 0xB0 up.
inline constexpr std::uint8_t fixed_field_first = 0xB0;
} // namespace page_range

} // namespace nes
