// Times opening the story-battle editor and the general editor from the
// main window on a full plain image and a full Vexal edition: from the
// double click on a row of the painted window until the dialog is painted
// on the screen, the first opening of the process and the median of the
// next 20. Prints the figures; not a test, it checks nothing.

#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "bench_window.h"
#include "framework/dialog.h"

namespace {

using zt::bench::clock;

constexpr int runs = 20;

// How long `open` takes until the dialog it runs is painted; the dialog is
// then cancelled, and its closing is not timed.
double time_open(zt::bench::main_window& m, void (CZorvanDlg::*open)(int), int key) {
    clock::time_point t0;
    double ms = -1;
    m.ui().on_every_dialog([&](framework::dialog& d) {
        // Shown already: the events deliver its first exposure, which paints it.
        QCoreApplication::processEvents();
        ms = zt::bench::ms_since(t0);
        d.EndDialog(framework::IDCANCEL);
    });
    t0 = clock::now();
    (m.window().*open)(key);
    QCoreApplication::processEvents();
    return ms;
}

struct editor_t {
    const char* name;
    void (CZorvanDlg::*open)(int);
    int key;
};

// Each editor in a process of its own, so that its first opening finds no
// font, glyph or model that the other one built.
void report(bool vexal, const editor_t& e) {
    zt::bench::in_own_process([vexal, &e] {
        zt::bench::main_window m(vexal);
        if (!m.open()) {
            std::puts("  the image did not open");
            return;
        }
        // The user double-clicks a row of a window already on the screen:
        // the window's own first paint belongs to opening the image.
        QCoreApplication::processEvents();
        const double first = time_open(m, e.open, e.key);
        std::vector<double> then;
        for (int i = 0; i < runs; ++i) then.push_back(time_open(m, e.open, e.key));
        std::printf("%-14s %-26s first %7.2f ms   median of %d %7.2f ms\n", vexal ? "Vexal edition" : "plain image",
                    e.name, first, runs, zt::bench::median(then));
    });
}

} // namespace

int main() {
    std::puts("Opening an editor until it is painted:");
    for (const bool vexal : {false, true})
        for (const editor_t& e : {editor_t{"story battle (CPlotFight)", &CZorvanDlg::OnNMDblclkPlotFightList, 0},
                                  editor_t{"general (CHeroInfoDlg)", &CZorvanDlg::OnNMDblclkGeneralList, 0}})
            report(vexal, e);
    return 0;
}
