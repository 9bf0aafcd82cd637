#include "plot_side_window.h"

#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/plot_side_tables.h"

namespace zt {

void plot_side_window::open(const std::function<void(image_builder&)>& adjust) {
    write_char_tables(dir / "config");
    image_builder b = plain_image(0xEE);
    // Two-character names from the few characters the tables know.
    const auto name = [](int n) {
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
    original = bytes();
}

void plot_side_window::run(int command, int template_id, scripted_services::dialog_script script) {
    ui.on_dialog(template_id, std::move(script));
    window->run_command(command);
}

} // namespace zt
