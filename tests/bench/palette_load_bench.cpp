// Times building the palette store, which every image load does, on a
// plain synthetic image and on images whose palette sets overlap: all set
// pointers at one place, or each four bytes behind the last, in a bank
// without a single 0xFF, so that every set runs to the end of the bank.
// Prints the time of one load for each; not a test, it checks nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "bench/bench_timing.h"
#include "core/palette_store.h"
#include "support/image_builder.h"

namespace {

using nes::palette_store_t;

// 224 sets of eight palettes each, one behind the other, each ended by 0xFF.
zt::image_builder plain_sets() {
    zt::image_builder b = zt::plain_image();
    std::vector<std::uint16_t> pointers;
    constexpr std::uint16_t first = 0x2000;
    constexpr std::size_t set_bytes = 8 * 4 + 1;
    for (std::size_t i = 0; i < palette_store_t::set_count; ++i) {
        const auto at = static_cast<std::uint16_t>(first + i * set_bytes);
        pointers.push_back(static_cast<std::uint16_t>(i == 0 ? at - 1 : at));
        for (std::size_t k = 0; k < 32; ++k)
            b.bytes()[palette_store_t::set_bank + at + k] = static_cast<std::uint8_t>((i + k) % 0x40);
    }
    b.split_pointers(palette_store_t::set_low_table, palette_store_t::set_high_table, pointers);
    return b;
}

// Set pointers `step` bytes apart from the bank's start, over a bank of zeros.
zt::image_builder endless_sets(std::uint16_t step) {
    zt::image_builder b = zt::plain_image();
    b.fill(palette_store_t::set_bank, palette_store_t::set_bank_end - palette_store_t::set_bank, 0x00);
    std::vector<std::uint16_t> pointers;
    for (std::size_t i = 0; i < palette_store_t::set_count; ++i)
        pointers.push_back(static_cast<std::uint16_t>(i * step));
    b.split_pointers(palette_store_t::set_low_table, palette_store_t::set_high_table, pointers);
    return b;
}

struct timing {
    double first_ms;  // the process's first load, which also grows its heap
    double wall_ms;   // later loads: the best of a few rounds' means
    double cpu_ms;
};

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

timing time_loads(const nes::rom_t& image, int loads) {
    nes::rom_t rom = image;
    timing best{0, 1e30, 1e30};
    std::size_t palettes = 0;
    {
        const auto t0 = std::chrono::steady_clock::now();
        const palette_store_t store(rom);
        palettes += store.palette_count(223);
        best.first_ms = ms_since(t0);
    }
    for (int round = 0; round < 5; ++round) {
        const auto wall0 = std::chrono::steady_clock::now();
        const std::clock_t cpu0 = std::clock();
        for (int i = 0; i < loads; ++i) {
            const palette_store_t store(rom);
            palettes += store.palette_count(223);
        }
        const double cpu = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC / loads;
        best.wall_ms = std::min(best.wall_ms, ms_since(wall0) / loads);
        best.cpu_ms = std::min(best.cpu_ms, cpu);
    }
    // Keeps the loads from being optimised away.
    if (palettes == 0) std::puts("");
    return best;
}

// Each image is timed in a process of its own, so that no case inherits the
// heap that an earlier one grew.
void report(const char* what, const std::function<zt::image_builder()>& make, int loads) {
    zb::in_own_process([&] {
        const nes::rom_t rom = make().rom();
        std::size_t palettes = 0;
        {
            nes::rom_t copy = rom;
            const palette_store_t store(copy);
            for (std::size_t i = 0; i < palette_store_t::set_count; ++i)
                palettes += store.palette_count(static_cast<int>(i));
        }
        const timing t = time_loads(rom, loads);
        std::printf("%-34s %8zu palettes   first %8.3f ms   then %8.3f ms wall %8.3f ms cpu\n", what, palettes,
                    t.first_ms, t.wall_ms, t.cpu_ms);
    });
}

} // namespace

int main() {
    std::puts("Building the palette store, time per load:");
    report("plain image", plain_sets, 200);
    report("pointers at one place, no 0xFF", [] { return endless_sets(0); }, 3);
    report("pointers 4 bytes apart, no 0xFF", [] { return endless_sets(4); }, 3);
    return 0;
}
