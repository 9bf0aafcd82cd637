/*
 * Builds the picker's models from a document, creating its palettes, map layouts and talks before
 * taking references to them.
 */
#include "world/map_models.h"

#include "document/document.h"

map_models_t document_map_models(document_t& doc) {
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_talks();
    return {*doc.rom, *doc.text_codec, doc.talks.get(), *doc.talk_font, *doc.palettes, *doc.map_layouts};
}
