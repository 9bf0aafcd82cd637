/*
 * Implements the plot_side_window fixture. open builds a 0xEE-filled plain image with named
 * generals 1-255 and side tables naming stratagems 0-54, lets the test adjust it, opens it in a
 * new main window and keeps its bytes as original. run queues a script for a template before
 * firing the command, and the list helpers match entries by the integer stored under Qt::UserRole.
 */
#include "plot_side_window.h"

#include <QLineEdit>
#include <QListWidget>

#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace zt {

void plot_side_window::open(const std::function<void(image_builder&)>& adjust) {
    write_char_tables(dir / "config");
    image_builder b = plain_image(0xEE);
    // Two-character names from the few characters the tables know.
    const auto name = [](int n) {
        // Example: n = 23 gives B0 11 B0 12, since 23 % 11 = 1 and 23 / 11 % 11 = 2; names repeat
        // every 121 numbers.
        return std::vector<std::uint8_t>{0xB0, static_cast<std::uint8_t>(0x10 + n % 11), 0xB0,
                                         static_cast<std::uint8_t>(0x10 + n / 11 % 11)};
    };
    hero_table_plan heroes;
    for (int g = 1; g < 256; ++g) heroes.names[g] = name(g);
    plant_hero_table(b, heroes);
    plot_table_plan plots;
    for (int n = 0; n < 55; ++n) plots.names[n] = name(n);
    plant_plot_side_tables(b, plots);
    if (adjust) adjust(b);
    b.write(dir / "game.nes");
    window = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
    window->init_for_test();
    ASSERT_TRUE(window->open_image(QString::fromStdString((dir / "game.nes").string())));
    // Taken after opening, so anything the opening itself writes is part of the baseline every
    // test compares against.
    original = bytes();
}

void plot_side_window::run(int command, int template_id, scripted_services::dialog_script script) {
    ui.on_dialog(template_id, std::move(script));
    window->run_command(command);
}

std::vector<std::uint8_t> plot_side_window::at(std::size_t offset, std::size_t count) const {
    const auto first = bytes().begin() + static_cast<long>(offset);
    return {first, first + static_cast<long>(count)};
}

void plot_side_window::expect_refusals(int command, int template_id, std::initializer_list<refusal> cases,
                                       const std::function<void(framework::dialog&)>& before) {
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.text);
        run(command, template_id, [&](framework::dialog& d) {
            if (before) before(d);
            type_text(d.item<QLineEdit>(c.id), QString::fromUtf8(c.text));
            ui.expect_message(QString::fromUtf8(c.message));
            d.click(framework::IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(framework::IDCANCEL);
        });
        EXPECT_EQ(bytes(), original);
    }
}

std::vector<int> plot_side_window::codes(const QListWidget* list) {
    std::vector<int> c;
    for (int i = 0; i < list->count(); ++i) c.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return c;
}

void plot_side_window::select(QListWidget* list, int code) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == code) list->setCurrentRow(i);
}

} // namespace zt
