#pragma once
#include "world/map_models.h"
#include "world/place_coord_text.h"

// The treasure editors pick their places with the map editor's models.
using treasure_map_t = map_models_t;
