/*
 * Builds the image for the general-information editor tests and supplies the fixture's steps.
 * hero_info_image fills the tile areas with patterns, plants a general table whose fixed bytes
 * carry chosen values for particular generals, and then writes attack and death bytes, model lists
 * and records, a sprite descriptor, a figure and palette bytes at fixed offsets. open writes that
 * image to disk and loads it in a fresh main window; edit queues a script for the next editor
 * dialog and double-clicks a row; answer_picture paints a picture from the dialog's own colour
 * buttons and queues it as the next open-file answer. Each script or answer must be queued before
 * the action that consumes it.
 */
#include "hero_info_fixture.h"

#include <cstdio>

#include <QImage>

#include "framework/nes_color_button.h"
#include "framework/report_list.h"

namespace zt {

using namespace hero_info;

image_builder hero_info_image(bool vexal, std::uint16_t first_pointer) {
    image_builder image = vexal ? vexal_image(0) : plain_image(0);
    // Portrait strips and every tile area get a pattern.
    for (std::size_t at = 0x10; at < 0x1E010; ++at)
        image.bytes()[at] = static_cast<std::uint8_t>(at * 29 + at / 64 + at / 0x4000 * 17);
    if (vexal)
        for (std::size_t at = 0xA2010; at < 0xA2010 + 0x4000; ++at)
            image.bytes()[at] = static_cast<std::uint8_t>(at * 31);

    hero_table_plan plan;
    plan.first_pointer = first_pointer;
    plan.names = {{named_general, {0xB0, 0x15, 0x16}}, {page0_general, {0x05, 0xB0, 0x15}}};
    // Gives every general the same values, then overrides the few generals that the tests single
    // out.
    plan.fixed = [vexal](int g) {
        hero_fixed_bytes f = sample_hero_fixed(g);
        f[0] = static_cast<std::uint8_t>(0x20 | 0x05);  // chapter 2, palette 5
        f[1] = descriptor_number;
        f[6] = 0x40;                                      // troop school
        f[11] = static_cast<std::uint8_t>((2 << 4) | 3);  // terrain 2, adviser 3
        f[12] = 0x01;                                     // weapon 1, no skill
        for (std::size_t i = 0; i < 6; ++i) f[14 + i] = static_cast<std::uint8_t>(0x10 + i);
        // Strips 3 to 6 become 0x13 through 0x16, so this general's strips no longer form a run of
        // six.
        if (g == shared_portrait) f[16] = 0x13, f[17] = 0x14, f[18] = 0x15, f[19] = 0x16;
        f[20] = 0;
        f[21] = 0;  // bank 0 for every strip, in both layouts
        if (g == bank2_general) {
            for (std::size_t i = 0; i < 6; ++i) f[14 + i] = static_cast<std::uint8_t>(0x30 + i);
            // Bank 2 for all six strips: two bits each on a plain image, one
            // nibble on the extended edition.
            f[20] = vexal ? 0x00 : 0xAA;
            f[21] = vexal ? 0x20 : 0xA0;
        }
        if (g == odd_values) {
            f[0] = 0x23;  // palette 3
            f[1] = 0x95;
            f[6] = 0x90;
        }
        return f;
    };
    plan.side_bytes = false;
    const planted_hero_table planted = plant_hero_table(image, plan);
    // Every general gets attack 0x20 + g % 3 and the test figure; the lines below then override
    // the generals that the tests examine.
    for (int g = 0; g < 256; ++g) {
        image.poke(hero_attack_base + g, {static_cast<std::uint8_t>(0x20 + g % 3)});
        image.poke(hero_death_base + g, {figure_number});
    }
    image.poke(hero_attack_base + plain_general, {0x05});
    image.poke(hero_attack_base + model_general, {0x20});
    image.poke(hero_attack_base + one_model_general, {0x21});
    image.poke(hero_attack_base + overlap_general, {0x22});
    image.poke(hero_attack_base + eight_entry_general, {0x23});

    // The villager models right behind the records.
    std::vector<std::uint16_t> pointers;
    std::vector<std::uint8_t> block;
    // 112 two-byte records, (i % 4 * 5, i), laid out right after the table, with one pointer to
    // each record.
    for (std::size_t i = 0; i < 112; ++i) {
        pointers.push_back(static_cast<std::uint16_t>(planted.end_pointer + 2 * i));
        block.push_back(static_cast<std::uint8_t>(i % 4 * 5));
        block.push_back(static_cast<std::uint8_t>(i));
    }
    image.split_pointers(0x6E010, 0x6E080, pointers);
    image.poke(0x64010 + planted.end_pointer, block);

    // Descriptor 7: bank 0x00, frames 44-47, 52, 53.
    image.poke(0x67A10 + descriptor_number, {0x00}).poke(0x67AA0 + descriptor_number, {0x01});
    image.poke(descriptor_at, {0x00, 44, 45, 46, 47, 52, 53});

    // Battle models: every id one entry; 40-42 two entries of layout 0x36,
    // 44 and 45 eight of layout 0x3E.
    const auto model_record = [](int id) -> std::vector<std::uint8_t> {
        const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
        if (id <= 42) return {1, 0x36, b(2 * (id - 40)), 0, b(2 * (id - 40) + 1), 0};
        if (id == 43) return {1, 0x36, 128, 0, 129, 0};
        if (id == 199) return {0, 0x38, 1, 0, 2, 0, 3, 0};
        if (id != 44 && id != 45) return {0, 0x38, b(id), 0};
        std::vector<std::uint8_t> record = {7, 0x3E};
        for (int e = 0; e < 8; ++e) {
            record.push_back(b(0x20 + 0x10 * (id - 44) + e));
            record.push_back(0);
        }
        return record;
    };
    // Records are packed back to back in id order, so each record's start depends on the lengths
    // of the ones before it.
    std::size_t at = 0x46B85;
    for (int id = 40; id <= 254; ++id) {
        const std::vector<std::uint8_t> record = model_record(id);
        image.poke(at, record);
        at += record.size();
    }
    for (int n : {0x20, 0x21, 0x22, 0x23}) {
        // Numbers 0x20 through 0x23 get list offsets 0x100, 0x108, 0x110 and 0x118, split into a
        // low-byte and a high-byte table; for example, 0x22 gets 0x100 + 16 = 0x110.
        const std::uint16_t list = static_cast<std::uint16_t>(0x100 + 8 * (n - 0x20));
        image.poke(0x4692B + n, {static_cast<std::uint8_t>(list & 0xFF)})
            .poke(0x469A3 + n, {static_cast<std::uint8_t>(list >> 8)});
        // Number 0x22 draws from the region where the plain battle font starts.
        image.poke(0x464D2 + 2 * n, {static_cast<std::uint8_t>(n == 0x22 ? 0x0E : 0x0C), 0x90});
    }
    // The lists behind those offsets: models 40 and 41, model 42, model 43, and models 44 and 45.
    image.poke(0x3C010 + 0x100, {1, 0, 40, 41});
    image.poke(0x3C010 + 0x108, {0, 0, 42});
    image.poke(0x3C010 + 0x110, {0, 0, 43});
    image.poke(0x3C010 + 0x118, {1, 0, 44, 45});

    // Figure 3: base tile 0x10, layout kind 6.
    image.poke(0x530D6 + 2 * figure_number, {figure_base, 0x06});

    image.poke(0x6BA01,
               {0x0F, 0x16, 0x27, 0x30, 0x0F, 0x11, 0x21, 0x31, 0x0F, 0x12, 0x22, 0x32, 0x0F, 0x13, 0x23, 0x33});
    image.poke(0x6BF4B, {0x0F, 0x17, 0x28, 0x30});
    // The extended image gets an empty list and three 128-byte lists of 0xFF, while the plain
    // image gets the planted routine.
    if (vexal) {
        image.fill(0x807B0, 16, 0x00);  // an empty critical-hit list
        for (std::size_t list : {0xF9A10, 0xF9A90, 0xF9B10}) image.fill(list, 128, 0xFF);
    } else {
        plant_critical_routine(image);
    }
    return image;
}

// Lists up to 12 differing offsets as "offset: now was old", for example "01A2F: 05 was 00; "; a
// size mismatch returns at once.
std::string image_differences(const std::vector<std::uint8_t>& now, const std::vector<std::uint8_t>& was) {
    std::string out;
    if (now.size() != was.size()) return "sizes differ";
    int shown = 0;
    for (std::size_t i = 0; i < now.size() && shown < 12; ++i)
        if (now[i] != was[i]) {
            // 40 bytes hold one entry: five hex digits for the offset plus two bytes and the fixed
            // text.
            char line[40];
            std::snprintf(line, sizeof line, "%05zX: %02X was %02X; ", i, now[i], was[i]);
            out += line;
            ++shown;
        }
    return out;
}

void hero_info_fixture::open(bool vexal) { open(hero_info_image(vexal), vexal); }

// The file name depends on the edition, and each call builds a new window with its config under
// dir.
void hero_info_fixture::open(const image_builder& built, bool vexal) {
    const auto path = dir / (vexal ? "ext.nes" : "game.nes");
    built.write(path);
    window = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
    window->init_for_test();
    // The extended image raises a yes/no prompt while opening, so the answer is queued first.
    if (vexal) ui.answer_yes_no(framework::IDYES, "是否为Vexal系列");
    // A failed ASSERT returns from open only, so the test carries on with the window it has.
    ASSERT_TRUE(window->open_image(QString::fromStdString(path.string())));
    ASSERT_NE(window->document().heroes, nullptr);
}

void hero_info_fixture::edit(int g, std::function<void(CHeroInfoDlg&)> script) {
    // The dynamic_cast to a reference throws std::bad_cast if the dialog run under this id is not
    // the editor.
    ui.on_dialog(CHeroInfoDlg::IDD, [script](framework::dialog& d) { script(dynamic_cast<CHeroInfoDlg&>(d)); });
    emit window->list(0)->row_double_clicked(g);
}

// pick must return 0 to 3 for every pixel, because it indexes the four button ids.
void hero_info_fixture::answer_picture(CHeroInfoDlg& d, const std::array<int, 4>& ids, int width, int height,
                                       const std::function<int(int, int)>& pick) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each pixel takes the colour of the button that pick selects, so importing the
            // picture maps it back to those indices.
            const nes::colorref c = d.color_button(ids[static_cast<std::size_t>(pick(x, y))])->color();
            picture.setPixelColor(x, y, QColor(nes::red_of(c), nes::green_of(c), nes::blue_of(c)));
        }
    const auto path = dir / "picture.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
    // The saved picture is queued as the answer to the next open-file prompt.
    ui.answer_open(QString::fromStdString(path.string()));
}

} // namespace zt
