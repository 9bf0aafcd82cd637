#include "core/name_tables.h"
#include "framework/report_list.h"
#include "mainwnd/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "story/plot_fight_auto.h"
#include "story/plot_fight_limit.h"
#include "story/plot_fight_surprise.h"

using mainwnd::game_text;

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
        const nes::hero_table_t& heroes = *document_->heroes;
        for (const auto& [n, fight] : document_->plot_fights) {
            QString enemies;
            for (const std::uint8_t g : fight.get_generals()) {
                const auto hero = heroes.heroes.find(g);
                if (hero == heroes.heroes.end()) continue;
                enemies += game_text(*document_->text_codec, hero->second.name) + QStringLiteral("  ");
            }
            list->add_row(n, {QString::asprintf("%02X", n), enemies, terrain_name(fight.terrain.get()),
                              mark(surprise.has_ours(n) || surprise.has_enemy(n)),
                              mark(limit.has_special_invalid(n) || limit.has_only_recovery(n)), mark(autos.has(n))});
        }
    });
}

// The story-battle editor joins the program with its own issue; until then
// a double-click opens nothing.
void CZorvanDlg::OnNMDblclkPlotFightList(int) {}
