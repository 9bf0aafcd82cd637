/*
 * Opens the NPC editor as a modal dialog. It first makes the document read its palettes, map
 * layouts, sprite tiles, general records and dialogue.
 */
#include "mainwnd/npc_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "world/npc_dlg.h"
#include "world/sprite_frames.h"
#include "world/sprite_model_table.h"

void open_npc_editor(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_sprite_tiles();
    doc.ensure_heroes();
    doc.ensure_talks();
    const nes::sprite_frames_t frames(*doc.rom, *doc.sprite_tiles);
    const nes::sprite_model_table_t models(*doc.rom, frames);
    // The struct holds plain pointers: some to document members and two to the locals above. Those
    // locals stay valid only while this function runs, and the dialog, declared after them, is
    // destroyed first.
    npc_editor_models_t m;
    m.rom = doc.rom.get();
    m.codec = doc.text_codec.get();
    m.talks = doc.talks.get();
    m.talk_font = doc.talk_font.get();
    m.palettes = doc.palettes.get();
    m.layouts = doc.map_layouts.get();
    m.frames = &frames;
    m.models = &models;
    m.generals = doc.heroes.get();
    NPCDlg dlg(m, &window);
    dlg.DoModal();
}
