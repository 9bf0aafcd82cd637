#pragma once
#include <cstddef>
#include <vector>

#include "story/location_triple.h"

namespace nes {

// A run of equal records, each naming one three-part place; the bytes of a
// record that hold no part of the place are never written.
class location_table_t {
public:
    struct shape_t {
        std::size_t first;        // file offset of record 0
        std::size_t record_size;
        std::size_t count;
        // Offsets inside a record.
        std::size_t city_map;
        std::size_t palace_map;
        std::size_t coords;
        const char* what;
    };

    virtual ~location_table_t() = default;

    // Writes every record's two map bytes and three coordinates back.
    void save();

    rom_t* rom = nullptr;
    std::vector<location_triple_t> points;

protected:
    // Reads every record; throws nes::image_error, before reading any,
    // when the image is too short for the table.
    location_table_t(rom_t& image, const shape_t& shape);

private:
    location_layout_t layout(std::size_t record) const;

    shape_t shape_;
};

} // namespace nes
