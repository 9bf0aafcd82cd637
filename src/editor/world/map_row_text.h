#pragma once
#include <QString>

#include "core/name_tables.h"
#include "framework/number_text.h"

// A map in the shop, hall, jump and location lists: "%02X %s" of its id and
// name.
inline QString map_row_text(int map) {
    const std::string_view name = nes::find_map_name(static_cast<std::uint8_t>(map));
    return framework::hex2_name(map, QString::fromUtf8(name.data(), qsizetype(name.size())));
}
