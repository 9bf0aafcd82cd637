#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bench/bench_timing.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/image_builder.h"

// What the editor timings share: a process of their own per case and a main
// window over a full synthetic image.
namespace zt::bench {

using clock = std::chrono::steady_clock;

double ms_since(clock::time_point t0);
using zb::median;

// Runs `body` in a child process with a QApplication on the offscreen
// platform, so that no case inherits the fonts, caches and heap an earlier
// one grew, and the first timing of each is a true first.
void in_own_process(const std::function<void()>& body);

// A main window with the program's resources, in a temporary working folder
// holding the sample character tables and a full image of the edition
// (zt::full_image). Messages are allowed and recorded.
class main_window {
public:
    explicit main_window(bool vexal);

    CZorvanDlg& window() { return *window_; }
    scripted_services& ui() { return ui_; }
    // Opens the image as the Open command does; false, with what was said,
    // when it did not open.
    bool open();

private:
    bool vexal_;
    temp_dir dir_;
    std::filesystem::path image_;
    std::unique_ptr<scoped_cwd> cwd_;
    scripted_services ui_;
    std::unique_ptr<CZorvanDlg> window_;
};

} // namespace zt::bench
