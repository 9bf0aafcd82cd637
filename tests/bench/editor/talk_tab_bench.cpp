// Times the first fill of the main window's dialogue tab: reading the
// dialogue bank and decoding its 2048 texts into the list, on a plain image
// and on a Vexal edition whose bank and character tables are full. Each run
// opens the image again, so every fill is a first one. Prints the figures;
// not a test, it checks nothing.

#include <QApplication>
#include <QTabBar>
#include <memory>

#include "bench/bench_timing.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/full_images.h"
#include "support/hero_records.h"
#include "support/image_builder.h"

namespace {

constexpr int runs = 20;

void report(const char* what, bool vexal) {
    zb::in_own_process([&] {
        int argc = 1;
        char name[] = "zorvan_talk_tab_bench";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);

        zt::temp_dir dir;
        zt::write_char_tables(dir / "config", zt::full_char_tables(vexal));
        zt::image_builder b = vexal ? zt::vexal_image(0) : zt::plain_image(0);
        zt::plant_hero_table(b, zt::hero_table_plan{});
        zt::plant_full_talk_bank(b);
        b.write(dir / "game.nes");
        const QString path = QString::fromStdString((dir / "game.nes").string());

        zt::scripted_services ui;
        auto window = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        window->init_for_test();
        auto* tabs = window->item<QTabBar>(CZorvanDlg::IDC_TAB);
        int rows = 0;
        const zb::figures f = zb::time_runs(
            runs,
            [&](int) {
                if (vexal) ui.answer_yes_no(framework::IDYES, QStringLiteral("是否为Vexal系列"));
                window->open_image(path);
                QApplication::processEvents();
            },
            [&](int) {
                tabs->setCurrentIndex(2);
                rows += window->list(2)->row_count();
            });
        zb::print(what, f);
        if (rows != runs * 2048) std::printf("  (the list held %d rows over %d fills)\n", rows, runs);
    });
}

} // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::puts("First fill of the dialogue tab:");
    report("plain image", false);
    report("Vexal edition", true);
    return 0;
}
