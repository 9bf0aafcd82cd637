#include "records/float_soldier_table.h"

namespace nes {

std::unique_ptr<float_soldier_table_t> make_float_soldier_table(rom_t& rom) {
    return std::make_unique<float_soldier_table_t>(rom);
}

} // namespace nes
