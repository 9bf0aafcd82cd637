#include "records/fixed_soldier_table.h"

namespace nes {

std::unique_ptr<fixed_soldier_table_t> make_fixed_soldier_table(rom_t& rom) {
    return std::make_unique<fixed_soldier_table_t>(rom);
}

} // namespace nes
