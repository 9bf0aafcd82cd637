#pragma once
#include <optional>

#include <QString>

#include "world/map_coord.h"

// A coordinate as the place editors show it, "%02X %02X %02X %02X" in
// memory order, and read back from that text.
QString place_coord_text(const nes::map_coord_t& c);
std::optional<nes::map_coord_t> parse_place_coord(const QString& text);
