#pragma once
#include <string>

#include "story/instruction.h"

namespace nes {

// The one-line description of an instruction list, in UTF-8: one fragment per
// instruction, each ending in "/", with nothing between them.
std::string describe_instructions(const instruction_list_t& list);

} // namespace nes

using nes::describe_instructions;
