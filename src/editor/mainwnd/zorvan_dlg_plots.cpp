#include "mainwnd/zorvan_dlg.h"

#include "core/name_tables.h"
#include "framework/report_list.h"
#include "mainwnd/list_text.h"
#include "records/plot_dlg.h"
#include "records/plot_table.h"

using mainwnd::game_text;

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
    // The formations have an editor of their own, which is not part of the
    // program yet: their rows open nothing.
    if (record.is_formation()) return;

    nes::rom_t& image = *document_->rom;
    nes::glyph_font_t& font = *document_->talk_font;
    const auto n = static_cast<std::uint8_t>(key);
    PlotDlg dlg(*document_->text_codec, font, record,
                [&table, n](const nes::game_text_t& name) { return table.name_fits(n, name); }, this);
    const int result = dlg.DoModal();
    // New characters keep their codes whatever the dialog ended with, so
    // their glyphs must reach the image too.
    if (dlg.drew_glyphs()) nes::glyph_font_t::save(image, font, font.layout);
    if (result != framework::IDOK) return;
    table.save();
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
