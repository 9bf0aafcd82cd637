#pragma once
#include "framework/record_name.h"
#include "res/strings.h"

// What each refusal of a stratagem name's room check says. The stratagem
// editor and the formation editor rename the same records, so they say it
// alike.
inline constexpr framework::record_name::room_messages plot_room_messages{res::plot_names_do_not_fit,
                                                                          res::plot_records_do_not_fit};
