#pragma once
#include <cstdint>
#include <map>

#include "story/instruction.h"

namespace nes {

using fixed_event_map_t = std::map<std::uint16_t, instruction_ptr>;

// The built-in routines a text reaches through a fixed event key (the two
// bytes after F9): 0x1458 the general spoken to joins, 0x938E inn, 0x0316
// shop, 0x5BB3 one level up. Every event table appends these same objects,
// and they are never written to the image.
extern const fixed_event_map_t fixed_events;

} // namespace nes

using nes::fixed_events;
