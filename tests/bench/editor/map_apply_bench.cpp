// Times the map editor's apply after painting one cell, on a plain image and
// on a Vexal edition whose layouts, NPC lists, jump tables and dialogue bank
// are full. Each run paints the cell with another element first, untimed, so
// that every apply has a change to write. Prints the figures; not a test, it
// checks nothing.

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <memory>

#include "bench/bench_timing.h"
#include "core/palette_store.h"
#include "framework/code_combo.h"
#include "scripted_services.h"
#include "support/full_images.h"
#include "support/map_images.h"
#include "support/talk_bank.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/talk_texts.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_view.h"
#include "world/map_layouts.h"

namespace {

constexpr int runs = 20;
using info = MapGraphInfoDlg;

void report(const char* what, bool vexal) {
    zb::in_own_process([&] {
        int argc = 1;
        char name[] = "zorvan_map_apply_bench";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);

        zt::image_builder b = zt::full_map_image(vexal);
        zt::plant_full_talk_bank(b);
        nes::rom_t rom = b.rom(vexal ? 1 : 0);
        nes::text_codec_t codec = zt::make_codec(zt::full_char_tables(vexal), vexal);
        nes::glyph_font_t font;
        nes::palette_store_t palettes(rom);
        nes::talk_texts_t talks(rom);
        nes::map_layouts_t layouts(rom);

        zt::scripted_services ui;
        MapGraphDlg dlg(nullptr, make_map_editor_model(rom, codec, &talks, font, palettes, layouts));
        dlg.init_for_test();
        QApplication::processEvents();
        map_editor_model_t& m = dlg.model();
        zt::pick(m.info->item<framework::code_combo>(info::IDC_MAP), zt::map7);
        QApplication::processEvents();
        m.info->item<QCheckBox>(info::IDC_EDIT_MAP)->click();
        dlg.view()->horizontal()->triggerAction(QAbstractSlider::SliderToMinimum);
        dlg.view()->vertical()->triggerAction(QAbstractSlider::SliderToMinimum);
        QApplication::processEvents();

        // Column 1, row 1 of layout 8: a block with a record of its own.
        constexpr int block = 33;
        const QPoint cell((block % 32 - m.scroll_x) * 256 + 3 * 32 + 5, (block / 32 - m.scroll_y) * 256 + 2 * 32 + 5);
        int unpainted = 0;
        const zb::figures f = zb::time_runs(
            runs,
            [&](int run) {
                dlg.UM_MAP_SELECT_ELEMENT(run % 2, 0x20 + run);
                zt::click_at(dlg.view()->client(), cell);
                QApplication::processEvents();
                if (!m.layout_changed()) ++unpainted;
            },
            [&](int) {
                m.info->click(info::IDC_APPLY);
                QApplication::processEvents();
            });
        zb::print(what, f);
        if (unpainted) std::printf("  (%d of %d runs had nothing to apply)\n", unpainted, runs);
        if (m.layout_changed()) std::puts("  (the last apply left the layout changed)");
    });
}

} // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::puts("Map editor, apply after painting a cell:");
    report("plain image", false);
    report("Vexal edition", true);
    return 0;
}
