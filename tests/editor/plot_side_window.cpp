#include "plot_side_window.h"

#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/plot_side_tables.h"

namespace zt {

void plot_side_window::open(const std::function<void(image_builder&)>& adjust) {
    write_char_tables(dir / "config");
    image_builder b = plain_image(0xEE);
    hero_table_plan plan;
    plan.names = sample_hero_names();
    plant_hero_table(b, plan);
    plant_plot_side_tables(b);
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
