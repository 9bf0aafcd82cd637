#include "records/fixed_soldier_table.h"

namespace nes {

std::unique_ptr<fixed_soldier_table_t> make_fixed_soldier_table(rom_t& image) {
    return std::make_unique<fixed_soldier_table_t>(image);
}

} // namespace nes
