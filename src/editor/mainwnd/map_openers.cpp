/*
 * Opens the map editor as a modal dialog. It first makes the document read its palettes, map
 * layouts and dialogue, then builds the editor's model over those members and hands the model to
 * the dialog.
 */
#include "mainwnd/map_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"

void open_map_editor(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_talks();
    auto model = make_map_editor_model(*doc.rom, *doc.text_codec, doc.talks.get(), *doc.talk_font, *doc.palettes,
                                       *doc.map_layouts);
    MapGraphDlg dlg(&window, std::move(model));
    dlg.DoModal();
}
