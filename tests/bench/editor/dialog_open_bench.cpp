// Times opening the story-battle editor and the general editor from the
// main window on a full plain image and a full Vexal edition: from the
// double click until the dialog is painted on the screen, the first opening
// of the process and the median of the next 20. Prints the figures; not a
// test, it checks nothing.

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

void report(bool vexal) {
    zt::bench::in_own_process([vexal] {
        zt::bench::main_window m(vexal);
        if (!m.open()) {
            std::puts("  the image did not open");
            return;
        }
        struct editor_t {
            const char* name;
            void (CZorvanDlg::*open)(int);
            int key;
        };
        for (const editor_t& e : {editor_t{"story battle (CPlotFight)", &CZorvanDlg::OnNMDblclkPlotFightList, 0},
                                  editor_t{"general (CHeroInfoDlg)", &CZorvanDlg::OnNMDblclkGeneralList, 0}}) {
            const double first = time_open(m, e.open, e.key);
            std::vector<double> then;
            for (int i = 0; i < runs; ++i) then.push_back(time_open(m, e.open, e.key));
            std::printf("%-14s %-26s first %7.2f ms   median of %d %7.2f ms\n", vexal ? "Vexal edition" : "plain image",
                        e.name, first, runs, zt::bench::median(then));
        }
    });
}

} // namespace

int main() {
    std::puts("Opening an editor until it is painted:");
    report(false);
    report(true);
    return 0;
}
