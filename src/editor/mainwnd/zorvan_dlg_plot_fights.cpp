#include "core/name_tables.h"
#include "framework/report_list.h"
#include "framework/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "res/strings.h"
#include "story/plot_fight_dlg.h"
#include "world/sprite_model_table.h"
#include "story/plot_fight_auto.h"
#include "story/plot_fight_limit.h"
#include "story/plot_fight_surprise.h"

using framework::game_text;
using framework::qs;

namespace {

// The whole terrain byte names a field when the names know it; other bytes
// fall back to their low four bits.
QString terrain_name(std::uint8_t terrain) {
    auto found = nes::terrain_graphic_names.find(terrain);
    if (found == nes::terrain_graphic_names.end()) found = nes::terrain_graphic_names.find(terrain & 0x0F);
    if (found == nes::terrain_graphic_names.end()) return {};
    return QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()));
}

QString mark(bool on) { return on ? QStringLiteral("*") : QString(); }

// Columns 1-5 of a battle's row, each enemy name followed by `gap`.
QStringList fight_cells(const document_t& doc, const nes::plot_fight_t& fight, const QString& gap,
                        const nes::plot_fight_surprise_t& surprise, const nes::plot_fight_limit_t& limit,
                        const nes::plot_fight_auto_t& autos) {
    const std::uint8_t n = fight.id;
    QString enemies;
    for (const std::uint8_t g : fight.get_generals()) {
        const auto hero = doc.heroes->heroes.find(g);
        if (hero == doc.heroes->heroes.end()) continue;
        enemies += game_text(*doc.text_codec, hero->second.name) + gap;
    }
    return {enemies, terrain_name(fight.terrain.get()), mark(surprise.has_ours(n) || surprise.has_enemy(n)),
            mark(limit.has_special_invalid(n) || limit.has_only_recovery(n)), mark(autos.has(n))};
}

} // namespace

void CZorvanDlg::FillPlotFightList() {
    auto* list = lists_[3];
    list->remove_all();
    guarded([this, list] {
        nes::rom_t& rom = *document_->rom;
        // Every table is read before the first row goes in, so an image too
        // short for one leaves the list empty.
        const nes::plot_fight_surprise_t surprise(rom);
        const nes::plot_fight_limit_t limit(rom);
        const nes::plot_fight_auto_t autos(rom);
        document_->ensure_plot_fights();
        for (const auto& [n, fight] : document_->plot_fights) {
            QStringList cells = fight_cells(*document_, fight, QStringLiteral("  "), surprise, limit, autos);
            cells.prepend(QString::asprintf("%02X", n));
            list->add_row(n, cells);
        }
    });
}

void CZorvanDlg::OnNMDblclkPlotFightList(int key) {
    if (!document_->has_image() || key < 0 || key >= static_cast<int>(nes::plot_fight_t::count)) return;
    document_->ensure_plots();
    document_->ensure_talks();
    document_->ensure_palettes();
    document_->ensure_plot_fights();
    nes::rom_t& rom = *document_->rom;
    const auto n = static_cast<std::uint8_t>(key);
    const nes::plot_fight_t fight = document_->plot_fights.at(n);
    // The models behind the general records are read before the dialog can
    // change a record: the general table's save overwrites what lay behind.
    // They are only placed, never drawn.
    nes::sprite_model_table_t models(rom);
    nes::hero_table_t& heroes = *document_->heroes;
    const auto records_fit = [&heroes, &models] { return models.fits_behind(heroes); };
    const auto layouts = [doc = document_.get()]() -> nes::map_layouts_t& {
        doc->ensure_map_layouts();
        return *doc->map_layouts;
    };

    CPlotFight dlg(rom, *document_->text_codec, *document_->talk_font, *document_->talks, fight, heroes.heroes,
                   document_->plots->records, *document_->palettes, layouts, records_fit, this);
    if (dlg.DoModal() != IDOK) return;
    if (dlg.changed_generals()) {
        // The dialog refused records that would not fit, so both saves write;
        // should they still refuse, neither writes and the row stays as it was.
        if (!models.save_behind(heroes)) {
            framework::ui().message(this, qs(res::hero_records_do_not_fit));
            return;
        }
    }

    auto* list = lists_[3];
    const int row = list->row_of(key);
    if (row < 0) return;
    const QStringList cells = fight_cells(*document_, fight, QStringLiteral(" "), nes::plot_fight_surprise_t(rom),
                                          nes::plot_fight_limit_t(rom), nes::plot_fight_auto_t(rom));
    for (int column = 1; column <= 5; ++column) list->set_cell(row, column, cells[column - 1]);
}
