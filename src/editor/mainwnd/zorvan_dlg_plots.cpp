#include "mainwnd/zorvan_dlg.h"

#include <optional>

#include "core/name_tables.h"
#include "core/rom.h"
#include "document/document.h"
#include "framework/report_list.h"
#include "framework/services.h"
#include "framework/list_text.h"
#include "records/attack_count_table.h"
#include "records/formation_dlg.h"
#include "records/formation_table.h"
#include "records/plot_dlg.h"
#include "records/plot_table.h"
#include "res/strings.h"

using framework::game_text;
using framework::qs;

namespace {

constexpr int plot_tab = 4;

QString name_of(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

// Columns 1-6 of a stratagem's row.
QStringList plot_cells(const nes::text_codec_t& codec, const nes::plot_t& p) {
    return {game_text(codec, p.name),
            name_of(nes::get_plot_type_name(p.type)),
            QString::number(p.level),
            QString::number(p.our_sp),
            name_of(nes::get_side_name(p.our_target)),
            p.always_success ? QStringLiteral("*") : QString()};
}

int open_plot(document_t& doc, QWidget* window, nes::glyph_font_t& font, nes::plot_t& record, const PlotDlg::name_fit_check& names_fit) {
    PlotDlg dlg(*doc.text_codec, font, record, names_fit, window);
    const int result = dlg.DoModal();
    // New characters keep their codes whatever the dialog ended with, so
    // their glyphs must reach the image too.
    if (dlg.drew_glyphs()) nes::glyph_font_t::save(*doc.rom, font, font.layout);
    return result;
}

// A formation's two attack counts, which exist on a Vexal edition only.
struct formation_counts {
    static constexpr std::size_t physical_at = nes::attack_count_table_t::formation_physical;
    static constexpr std::size_t stratagem_at = nes::attack_count_table_t::formation_stratagem;

    formation_counts(nes::rom_t& image, const nes::plot_t& record)
        : rom(image), f(nes::formation_table_t::formation_of(record.index).value()) {
        if (rom.is_vexal()) counts.emplace(rom.byte(physical_at + f), rom.byte(stratagem_at + f));
    }
    void write() const {
        if (!counts) return;
        rom.set_byte(physical_at + f, counts->first);
        rom.set_byte(stratagem_at + f, counts->second);
    }

    nes::rom_t& rom;
    int f;
    std::optional<FormationDlg::attack_counts_t> counts;
};

int open_formation(document_t& doc, QWidget* window, nes::rom_t& image, nes::glyph_font_t& font, nes::plot_t& record,
                   formation_counts& counts, const PlotDlg::name_fit_check& names_fit) {
    auto* edited = counts.counts ? &*counts.counts : nullptr;
    FormationDlg dlg(image, edited, *doc.text_codec, font, record.index, record, names_fit, window);
    const int result = dlg.DoModal();
    if (dlg.drew_glyphs()) nes::glyph_font_t::save(image, font, font.layout);
    return result;
}

} // namespace

void CZorvanDlg::FillPlotList() {
    guarded([this] {
        document_->ensure_plots();
        auto* list = lists_[plot_tab];
        for (const auto& p : *document_->plots) {
            QStringList cells = plot_cells(*document_->text_codec, p);
            cells.prepend(QString::asprintf("%02X", p.index));
            list->add_row(p.index, cells);
        }
    });
}

void CZorvanDlg::OnNMDblclkPlotList(int key) {
    document_->ensure_plots();
    nes::plot_table_t& table = *document_->plots;
    if (key < 0 || static_cast<std::size_t>(key) >= table.size()) return;
    nes::plot_t& record = table[static_cast<std::size_t>(key)];

    nes::rom_t& image = *document_->rom;
    nes::glyph_font_t& font = *document_->talk_font;
    const auto n = static_cast<std::uint8_t>(key);
    auto names_fit = [&table, n](const nes::game_text_t& name) { return table.room_for(n, name); };
    const nes::plot_t before = record;
    // Formations have an editor of their own; every other row, a type-4
    // record outside 21-30 included, opens the stratagem editor.
    std::optional<formation_counts> counts;
    if (record.is_formation()) counts.emplace(image, record);
    const int result = counts ? open_formation(*document_, this, image, font, record, *counts, names_fit)
                              : open_plot(*document_, this, font, record, names_fit);
    if (result != framework::IDOK) return;
    // The editors refused whatever would not fit; should the save refuse
    // all the same, the record goes back to what the image and the rows
    // still hold, and the attack counts stay unwritten.
    if (!table.save()) {
        record = before;
        framework::ui().message(this, qs(res::plot_records_do_not_fit));
        return;
    }
    if (counts) counts->write();
    // The save reads the attributes back; a byte shared with another
    // stratagem changes that one's row as well, so every row is rewritten.
    auto* list = lists_[plot_tab];
    for (const auto& p : table) {
        const int row = list->row_of(p.index);
        if (row < 0) continue;
        const QStringList cells = plot_cells(*document_->text_codec, p);
        for (int c = 0; c < cells.size(); ++c) list->set_cell(row, c + 1, cells[c]);
    }
}
