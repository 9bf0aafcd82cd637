// The skill lists name a member "slots", which Qt takes for a keyword: they
// come before any Qt header.
#include "records/hero_skill_lists.h"

#include "framework/report_list.h"
#include "framework/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/attack_count_table.h"
#include "records/hero_info_dlg.h"
#include "records/hero_ext_table.h"
#include "records/hero_model_table.h"
#include "records/hero_state_table.h"
#include "world/figure_table.h"
#include "world/sprite_frames.h"
#include "res/strings.h"
#include "text/terrain_ext_names.h"
#include "text/weapon_ext_names.h"
#include "world/sprite_model_table.h"

using framework::ui;
using framework::qs;

void CZorvanDlg::OnNMDblclkGeneralList(int key) {
    if (!document_->has_image() || key < 0 || key >= static_cast<int>(nes::hero_table_t::general_count)) return;
    document_t& doc = *document_;
    doc.ensure_heroes();
    doc.ensure_plots();
    doc.ensure_sprite_tiles();
    doc.ensure_hero_models();
    doc.ensure_figure_tiles();
    doc.ensure_palettes();
    if (!doc.portraits) doc.portraits = std::make_unique<nes::portrait_table_t>(*doc.rom);
    nes::rom_t& rom = *doc.rom;
    const auto g = static_cast<std::uint8_t>(key);

    // Working tables over the document's members; they go with the opener.
    nes::hero_skill_lists_t skill_lists(rom);
    nes::attack_count_table_t attack_counts(rom, *doc.plots);
    nes::sprite_frames_t reader(rom, *doc.sprite_tiles);
    // Read before the general table is saved, which overwrites what lay
    // behind the old records.
    nes::sprite_model_table_t sprite_models(rom, reader);
    nes::hero_model_table_t battle_models(rom, *doc.hero_models);
    nes::figure_table_t figures(rom, *doc.figure_tiles);
    // The dialog reads these afresh as it opens and as it applies; built once
    // here, an image too short for them opens nothing.
    (void)nes::hero_state_table_t(rom);
    (void)nes::critical_hero_list_t(rom);
    (void)nes::hero_ext_table_t(rom);
    if (rom.is_vexal()) {
        (void)nes::terrain_ext_names_t(rom);
        (void)nes::weapon_ext_names_t(rom);
    }

    CHeroInfoDlg dlg(
        {rom, *doc.heroes, attack_counts, *doc.text_codec, skill_lists, *doc.portraits, reader, *doc.sprite_tiles,
         figures, *doc.figure_tiles, battle_models, *doc.palettes, *doc.talk_font, *doc.fight_font, sprite_models},
        g, this);
    if (dlg.DoModal() != IDOK) return;

    // Apply checked the room. The records and the villager models behind
    // them go first and together: when they would not lie in their region,
    // nothing at all is saved.
    if (!sprite_models.save_behind(*doc.heroes)) {
        ui().message(this, qs(res::hero_records_do_not_fit));
        return;
    }
    doc.sprite_tiles->save();
    const bool font_tiles_written = doc.hero_models->save();
    doc.figure_tiles->save();
    // The plain edition's battle-name font shares tiles with the battle
    // models: reloaded, its next save keeps what the models wrote there.
    if (font_tiles_written && !rom.is_vexal()) doc.fight_font->load_battle(rom);

    auto* list = lists_[0];
    const int row = list->row_of(key);
    if (row < 0) return;
    const nes::critical_hero_list_t critical(rom);
    const QStringList cells = general_row(g, critical);
    for (int column = 1; column < cells.size(); ++column) list->set_cell(row, column, cells[column]);
    // A new thumbnail for this row; the others keep theirs.
    const QImage thumbnail = general_thumbnail(g);
    list->set_row_icon(row, thumbnail);
    thumbnails_.push_back(QPixmap::fromImage(thumbnail));
}
