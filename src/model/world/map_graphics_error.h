#pragma once
#include "core/image_error.h"

namespace nes {

// A map whose kind byte names no chip bank, or whose layout id belongs to no
// tile-set group, cannot be drawn. It is an image_error so that every opener
// that already catches a broken image also catches this; the map editor shows
// its own message and draws the map empty.
class map_graphics_error : public image_error {
public:
    using image_error::image_error;
};

} // namespace nes
