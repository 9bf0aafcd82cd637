/*
 * Opens the portrait and model galleries and the villager model editor, each as a modal dialog.
 * Every opener first calls one helper that makes the document read its general records and
 * palettes, then ensures whatever further members it needs. The tables each opener builds over
 * those members, such as the sprite frame reader and the model and figure tables, are locals that
 * last only while the dialog runs. The two villager-model openers share a second helper, which
 * builds the frame reader and the model table and passes the table to a callback that runs the
 * dialog.
 */
#include "mainwnd/model_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "records/header_img_list_dlg.h"
#include "records/hero_model_img_list_dlg.h"
#include "world/all_model_img_list_dlg.h"
#include "world/figure_table.h"
#include "world/npc_model_dlg.h"
#include "world/npc_model_img_list_dlg.h"
#include "world/sprite_model_table.h"

namespace {

// Every dialog here needs the general records and the palettes.
document_t& with_heroes_and_palettes(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_heroes();
    doc.ensure_palettes();
    return doc;
}

// Runs `run` with the villager models, read over the document's sprite tiles.
template <class Run>
void with_sprite_models(CZorvanDlg& window, Run run) {
    // The frame reader is built before the model table because the table is constructed from it.
    // Both are destroyed when this function returns, so `run` must finish its dialog before then.
    document_t& doc = with_heroes_and_palettes(window);
    doc.ensure_sprite_tiles();
    nes::sprite_frames_t reader(*doc.rom, *doc.sprite_tiles);
    nes::sprite_model_table_t models(*doc.rom, reader);
    run(doc, models);
}

} // namespace

void open_header_img_list(CZorvanDlg& window) {
    document_t& doc = with_heroes_and_palettes(window);
    // The portrait table is made on first use and stored on the document. Later openers and the
    // generals list then find it there and reuse it.
    if (!doc.portraits) doc.portraits = std::make_unique<nes::portrait_table_t>(*doc.rom);
    HeaderImgListDlg dlg(*doc.rom, doc.heroes->heroes, *doc.portraits, *doc.palettes);
    dlg.DoModal();
}

void open_hero_model_img_list(CZorvanDlg& window) {
    document_t& doc = with_heroes_and_palettes(window);
    doc.ensure_sprite_tiles();
    doc.ensure_hero_models();
    doc.ensure_figure_tiles();
    // Each table here is built over a document member that was ensured above. Building a table
    // before its member has been read would dereference an empty pointer.
    nes::sprite_frames_t reader(*doc.rom, *doc.sprite_tiles);
    nes::hero_model_table_t models(*doc.rom, *doc.hero_models);
    nes::figure_table_t figures(*doc.rom, *doc.figure_tiles);
    HeroModelImgListDlg dlg(*doc.rom, doc.heroes->heroes, reader, models, figures, *doc.palettes);
    dlg.DoModal();
}

void open_npc_model_img_list(CZorvanDlg& window) {
    // The lambda receives the document and the freshly built model table. The dialog is local to
    // the lambda, so it closes before the table is destroyed.
    with_sprite_models(window, [](document_t& doc, nes::sprite_model_table_t& models) {
        NPCModelImgListDlg dlg(*doc.rom, models, *doc.palettes);
        dlg.DoModal();
    });
}

void open_all_model_img_list(CZorvanDlg& window) {
    document_t& doc = with_heroes_and_palettes(window);
    doc.ensure_sprite_tiles();
    nes::sprite_frames_t reader(*doc.rom, *doc.sprite_tiles);
    AllModelImgListDlg dlg(*doc.rom, doc.heroes->heroes, reader, *doc.palettes);
    dlg.DoModal();
}

void open_npc_model(CZorvanDlg& window) {
    with_sprite_models(window, [](document_t& doc, nes::sprite_model_table_t& models) {
        NPCModelDlg dlg(*doc.rom, *doc.palettes, models);
        dlg.DoModal();
    });
}
