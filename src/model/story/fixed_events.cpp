/*
 * Builds the four fixed-event instruction objects once; every event table shares these same
 * objects.
 */
#include "story/fixed_events.h"

namespace nes {

const fixed_event_map_t fixed_events = {
    {0x1458, make_instruction<hero_join_instruction_t>()},
    {0x938E, make_instruction<hotel_instruction_t>()},
    {0x0316, make_instruction<shop_instruction_t>()},
    {0x5BB3, make_instruction<upgrade_instruction_t>()},
};

} // namespace nes
