#pragma once

namespace nes {

// What a table that repacks its records behind a first pointer says about
// saving them with one record renamed. The two refusals want different
// remedies: a shorter name mends the first; the second holds whatever the
// record is called, since the records already lie outside their region (a
// first pointer led elsewhere, or records that overran it).
enum class name_room_t {
    fits,
    name_too_long,
    records_outside,
};

// From whether the records fit with the new name, and as they stand.
constexpr name_room_t name_room(bool fits_renamed, bool fits_as_they_stand) {
    if (fits_renamed) return name_room_t::fits;
    return fits_as_they_stand ? name_room_t::name_too_long : name_room_t::records_outside;
}

} // namespace nes
