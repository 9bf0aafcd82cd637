#pragma once
#include "support/image_builder.h"

namespace zt {

// A plain image, or a Vexal edition, whose name tables are full: every
// general, item and stratagem is named, each name as long as its region
// lets all of them be (three characters for a general, four for an item or
// a stratagem). The critical-hit routine is in place, so opening the image
// changes nothing. For timing the editor on images as big as they come.
image_builder full_image(bool vexal);

} // namespace zt
