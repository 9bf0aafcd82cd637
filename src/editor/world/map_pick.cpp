/*
 * Opens the map editor in its pick mode as a modal dialog and returns the coordinate picked
 * together with the map on show, or nothing when the editor is closed any other way. The document
 * overload makes sure the models it needs exist and then hands them to the first overload.
 */
#include "world/map_pick.h"

#include "document/document.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"

std::optional<map_pick_result_t> pick_map_coord(QWidget* parent, nes::rom_t& image, nes::text_codec_t& codec,
                                                nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                nes::palette_store_t& palettes, nes::map_layouts_t& layouts,
                                                std::uint8_t preset_map, std::vector<map_marker_t> markers) {
    // A fresh model is made for each pick, so picking never touches another editor window's state.
    auto model = make_map_editor_model(image, codec, talks, talk_font, palettes, layouts);
    model->pick_mode = true;
    model->info->Locked = true;
    model->info->PresetMap = preset_map;
    model->markers = std::move(markers);
    MapGraphDlg dlg(parent, std::move(model));
    // Any result other than IDOK, such as closing the window, gives no pick.
    if (dlg.DoModal() != framework::IDOK) return std::nullopt;
    return map_pick_result_t{dlg.model().picked_coord, dlg.model().current_map};
}

std::optional<map_pick_result_t> pick_map_coord(QWidget* parent, document_t& doc, std::uint8_t preset_map,
                                                std::vector<map_marker_t> markers) {
    // These run before the dereferences below. Only `talks` is passed as a raw pointer, because it
    // may stay null.
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_talks();
    return pick_map_coord(parent, *doc.rom, *doc.text_codec, doc.talks.get(), *doc.talk_font, *doc.palettes,
                          *doc.map_layouts, preset_map, std::move(markers));
}
