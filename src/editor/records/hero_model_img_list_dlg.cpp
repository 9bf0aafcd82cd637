/*
 * Builds a gallery row for each general in heroes_ when the dialog opens and keeps the rows in
 * rows_. Each row holds the general's six walking frames, the composed battle models for its
 * attack byte and its death figure, all coloured with its sprite palette. paint draws the visible
 * rows starting at the scroll position, and make_export draws every row into one picture. Nothing
 * is written back to the image.
 */
#include "records/hero_model_img_list_dlg.h"

#include <QPainter>

#include "core/palette_store.h"
#include "core/rom.h"
#include "records/hero.h"
#include "world/figure_table.h"

namespace {

// Attack bytes below this are special attacks, which have no battle models.
constexpr std::uint8_t first_model_number = 0x10;

// A composed model: 16 tiles in a 4 x 4 grid.
template <class Put>
void for_each_cell(const nes::hero_model_cells_t& cells, Put put) {
    // Cell c is placed at x = (c % 4) × 8 and y = (c / 4) × 8; for example, cell 6 goes to (16,
    // 8).
    for (int c = 0; c < 16; ++c) put(cells[static_cast<std::size_t>(c)], c % 4 * 8, c / 4 * 8);
}

} // namespace

HeroModelImgListDlg::HeroModelImgListDlg(nes::rom_t& image, const std::map<std::uint8_t, nes::hero_t>& heroes,
                                         const nes::sprite_frames_t& reader, const nes::hero_model_table_t& models,
                                         const nes::figure_table_t& figures, const nes::palette_store_t& palettes,
                                         QWidget* parent)
    : gallery_dlg(QStringLiteral("武将模型一览"), parent),
      rom_(image),
      heroes_(heroes),
      reader_(reader),
      models_(models),
      figures_(figures),
      palettes_(palettes) {}

bool HeroModelImgListDlg::OnInitDialog() {
    gallery_dlg::OnInitDialog();
    // The gallery's colour buttons are hidden because each row uses its own sprite palette.
    hide_color_buttons();
    // Rows are rebuilt from the tables on each init, so a second init does not double them.
    rows_.clear();
    for (const auto& [g, hero] : heroes_) {
        row_t row;
        row.general = g;
        row.colors = framework::packed_index_colors(palettes_.get_sprite_palette(hero.palette));
        row.frames = reader_.get_descriptor_frames(hero.sprite);
        // The attack byte is read from the image per general, at attack_base + g.
        const std::uint8_t attack = rom_.byte(nes::hero_t::attack_base + g);
        if (attack >= first_model_number)
            for (const auto& [id, model] : models_.get_hero_models(attack)) row.models.push_back(models_.compose(model));
        // The death figure number is the image byte at death_base + g.
        row.figure = figures_.get_tiles(figures_.get(rom_.byte(nes::hero_t::death_base + g)));
        rows_.push_back(std::move(row));
    }
    const QSize client = client_size();
    // Calling OnSize here sets the scroll range and does the first redraw.
    OnSize(client.width(), client.height());
    return true;
}

void HeroModelImgListDlg::OnSize(int, int) {
    // One general per line whatever the size.
    set_scroll_range(255);
    redraw();
}

void HeroModelImgListDlg::paint(QPainter& p) {
    p.setPen(Qt::white);
    // This counts the rows that fit below the 60 px top offset, plus one partly visible row. For
    // example, a height of 480 gives 420 / 70 + 1 = 7 rows.
    const int shown = (client_size().height() - 60) / row_height + 1;
    for (int r = 0; r < shown; ++r) {
        const std::size_t i = static_cast<std::size_t>(scroll_position() + r);
        // Near the end of the list, fewer rows than fit are drawn.
        if (i >= rows_.size()) break;
        const row_t& row = rows_[i];
        const int top = row_height * r;
        p.drawText(QPoint(0, top + 60 + p.fontMetrics().ascent()), QString::asprintf("%02X", row.general));
        // The six frames are drawn at scale 2, 35 px apart, starting at x 40.
        for (int k = 0; k < 6; ++k) framework::paint_sprite_frame(p, row.frames[k], 40 + 35 * k, top + 60, 2, row.colors);
        for (std::size_t m = 0; m < row.models.size(); ++m) {
            // Models are drawn at scale 2, 65 px apart from x 250, starting 30 px below the top of
            // the row.
            const int x = 250 + 65 * static_cast<int>(m);
            for_each_cell(row.models[m], [&](const nes::tile_image_t& tile, int cx, int cy) {
                framework::paint_tile(p, tile, x + 2 * cx, top + 30 + 2 * cy, 2, row.colors);
            });
        }
        // The figure is drawn as 3 × 2 tiles of 16 px at x 390.
        for (int t = 0; t < 6; ++t)
            framework::paint_tile(p, row.figure[t], 390 + 16 * (t % 3), top + 60 + 16 * (t / 3), 2, row.colors);
    }
}

nes::picture_t HeroModelImgListDlg::make_export() const {
    nes::picture_t picture(export_width, export_height);
    // Row c takes a 32 px band that starts at y = 32c; for example, row 3 starts at y 96. This is
    // drawn at scale 1, unlike paint.
    for (std::size_t c = 0; c < rows_.size(); ++c) {
        const row_t& row = rows_[c];
        const int band = 32 * static_cast<int>(c);
        for (int k = 0; k < 6; ++k) framework::put_sprite_frame(picture, row.frames[k], 20 + 20 * k, band + 18, row.colors);
        for (std::size_t m = 0; m < row.models.size(); ++m) {
            // Models sit 32 px apart from x 140; the frames and the figure sit 18 px lower in the
            // band.
            const int x = 140 + 32 * static_cast<int>(m);
            for_each_cell(row.models[m], [&](const nes::tile_image_t& tile, int cx, int cy) {
                framework::put_tile(picture, tile, x + cx, band + cy, row.colors);
            });
        }
        for (int t = 0; t < 6; ++t)
            framework::put_tile(picture, row.figure[t], 209 + 8 * (t % 3), band + 18 + 8 * (t / 3), row.colors);
    }
    return picture;
}
