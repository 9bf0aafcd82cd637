/*
 * Turns a map coordinate into the four-byte hex text the place editors show, and parses that text
 * back into a coordinate, through the framework's shared coordinate formatting.
 */
#include "world/place_coord_text.h"

#include "framework/number_text.h"

QString place_coord_text(const nes::map_coord_t& c) {
    return framework::format_coord({c.block_x, c.cell_x, c.block_y, c.cell_y});
}

std::optional<nes::map_coord_t> parse_place_coord(const QString& text) {
    const auto b = framework::parse_coord(text);
    if (!b) return std::nullopt;
    // The four parsed bytes go back in the same order they were written: block_x, cell_x, block_y,
    // cell_y.
    return nes::map_coord_t{(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
}
