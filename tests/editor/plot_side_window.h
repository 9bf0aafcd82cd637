#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/image_builder.h"

namespace zt {

// The main window on a plain image holding the sample stratagem side tables
// and a general table; the stratagem menu's dialogs open by their commands.
struct plot_side_window : ::testing::Test {
    temp_dir dir;
    scripted_services ui;
    std::unique_ptr<CZorvanDlg> window;
    std::vector<std::uint8_t> original;

    // `adjust` changes the sample before it is written.
    void open(const std::function<void(image_builder&)>& adjust = {});
    // Runs the command; `script` acts on the dialog of that template.
    void run(int command, int template_id, scripted_services::dialog_script script);
    const std::vector<std::uint8_t>& bytes() const { return window->document().rom->data; }
    std::uint8_t byte(std::size_t at) const { return bytes().at(at); }
};

} // namespace zt
