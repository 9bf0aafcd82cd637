#pragma once
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>

#include "core/rom.h"
#include "document/document.h"
#include "framework/code_combo.h"
#include "framework/up_down.h"
#include "framework/dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "test_input.h"

namespace zt {

// The main window on a synthetic image whose battle bytes a test plants
// first, for driving the battle editors through their menu commands.
struct battle_window : ::testing::Test {
    temp_dir dir;
    scripted_services ui;
    std::unique_ptr<CZorvanDlg> window;

    static image_builder image(bool vexal = false) {
        image_builder b = vexal ? vexal_image(0) : plain_image(0);
        plant_hero_table(b, hero_table_plan{});
        return b;
    }
    // Writes and opens the image (answering the edition question when asked).
    void open(const image_builder& b, bool vexal = false) {
        write_char_tables(dir / "config");
        b.write(dir / "game.nes");
        window = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        window->init_for_test();
        if (b.bytes().size() > nes::rom_t::plain_size_limit)
            ui.answer_yes_no(vexal ? framework::IDYES : framework::IDNO, QStringLiteral("是否为Vexal系列"));
        ASSERT_TRUE(window->open_image(QString::fromStdString((dir / "game.nes").string())));
    }
    nes::rom_t& rom() { return *window->document().rom; }
    // Runs the command with `script` acting on its dialog once it has opened.
    void run(int command, int template_id, std::function<void(framework::dialog&)> script) {
        ui.on_dialog(template_id, std::move(script));
        window->run_command(command);
    }

    // Typing `text` into `edit_id` and applying shows `message`, keeps the
    // dialog open and writes nothing.
    void expect_refused(int command, int template_id, int edit_id, const char* text, const char* message) {
        SCOPED_TRACE(testing::Message() << edit_id << " \"" << text << "\"");
        const auto before = rom().data;
        ui.expect_message(QString::fromUtf8(message));
        run(command, template_id, [&](framework::dialog& d) {
            type(d, edit_id, text);
            d.click(framework::IDOK);
            EXPECT_FALSE(d.ended());
            EXPECT_EQ(d.focusWidget(), d.item(edit_id));
            d.EndDialog(framework::IDCANCEL);
        });
        EXPECT_TRUE(rom().data == before);
    }

    static QLineEdit* edit(framework::dialog& d, int id) { return d.item<QLineEdit>(id); }
    static void type(framework::dialog& d, int id, const char* text) { type_text(edit(d, id), QString::fromUtf8(text)); }
    static void choose(framework::dialog& d, int id, int code) {
        ASSERT_TRUE(pick(d.item<framework::code_combo>(id), code)) << id << " has no item " << code;
    }
};

} // namespace zt
