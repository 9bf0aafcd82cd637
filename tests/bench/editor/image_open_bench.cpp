// Times opening a full plain image and a full Vexal edition in the main
// window, from the Open command's file choice until the window is painted
// with its generals list: the median of 20 openings, after a first one that
// is printed too. Prints the figures; not a test, it checks nothing.

#include <cstdio>
#include <vector>

#include "bench_window.h"

namespace {

using zt::bench::clock;

constexpr int runs = 20;

double time_open(zt::bench::main_window& m) {
    const clock::time_point t0 = clock::now();
    if (!m.open()) std::puts("  the image did not open");
    m.window().repaint();
    return zt::bench::ms_since(t0);
}

void report(bool vexal) {
    zt::bench::in_own_process([vexal] {
        zt::bench::main_window m(vexal);
        const double first = time_open(m);
        std::vector<double> then;
        for (int i = 0; i < runs; ++i) then.push_back(time_open(m));
        std::printf("%-14s first %7.2f ms   median of %d %7.2f ms\n", vexal ? "Vexal edition" : "plain image", first,
                    runs, zt::bench::median(then));
    });
}

} // namespace

int main() {
    std::puts("Opening an image until the main window is painted:");
    report(false);
    report(true);
    return 0;
}
