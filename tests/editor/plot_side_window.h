#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/image_builder.h"

class QListWidget;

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
    std::vector<std::uint8_t> at(std::size_t offset, std::size_t count) const;

    // A number typed into a box that OK refuses with its message.
    struct refusal {
        int id;
        const char* text;
        const char* message;
    };
    // Opens the dialog once per case, types the text (after `before`), and
    // checks that OK shows the message, keeps the dialog open and writes nothing.
    void expect_refusals(int command, int template_id, std::initializer_list<refusal> cases,
                         const std::function<void(framework::dialog&)>& before = {});

    // The item data of a list's entries, in list order; selecting by item data.
    static std::vector<int> codes(const QListWidget* list);
    static void select(QListWidget* list, int code);
};

} // namespace zt
