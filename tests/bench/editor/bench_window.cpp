/*
 * Gives each editor timing a child process with its own QApplication and a main window over a
 * synthetic image in a temporary folder. The constructor writes the character tables and the image
 * before it changes the working folder and builds the dialog. open() prints only the OK messages
 * that one opening said.
 */
#include "bench_window.h"

#include <QApplication>
#include <cstdio>

#include "support/char_tables.h"
#include "support/full_images.h"

// Outside every namespace: the resources' function is declared where it is called.
static void init_resources() { Q_INIT_RESOURCE(zorvan); }

namespace zt::bench {

double ms_since(clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(clock::now() - t0).count();
}

void in_own_process(const std::function<void()>& body) {
    zb::in_own_process([&body] {
        // Sets the offscreen platform only when none is chosen, and does so before the
        // QApplication that reads it is built.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        int argc = 1;
        char name[] = "zorvan_bench";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        init_resources();
        body();
    });
}

main_window::main_window(bool vexal) : vexal_(vexal), image_(dir_ / "game.nes") {
    write_char_tables(dir_ / "config");
    full_image(vexal).write(image_);
    cwd_ = std::make_unique<scoped_cwd>(dir_.path());
    ui_.allow_messages();
    window_ = std::make_unique<CZorvanDlg>(nullptr, dir_ / "config");
    window_->init_for_test();
}

bool main_window::open() {
    if (vexal_) ui_.answer_yes_no(framework::IDYES, QStringLiteral("是否为Vexal系列"));
    // Counts the messages already recorded, so the loop below prints only those this opening added
    // and not those of earlier runs.
    const std::size_t said = ui_.messages().size();
    const bool opened = window_->open_image(QString::fromStdString(image_.string()));
    for (std::size_t i = said; i < ui_.messages().size(); ++i)
        if (ui_.messages()[i].kind == scripted_services::buttons::ok)
            std::printf("  said: %s\n", ui_.messages()[i].text.toStdString().c_str());
    return opened;
}

} // namespace zt::bench
