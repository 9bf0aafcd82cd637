#include "records/float_soldier_table.h"

namespace nes {

std::unique_ptr<float_soldier_table_t> make_float_soldier_table(rom_t& image) {
    return std::make_unique<float_soldier_table_t>(image);
}

} // namespace nes
