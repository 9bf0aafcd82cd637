#include "support/full_images.h"

#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/plot_side_tables.h"
#include "support/talk_bank.h"

namespace zt {
namespace {

// A name of page B0: `characters` codes of the sample tables from `first` on.
std::vector<std::uint8_t> name_of(int first, std::size_t characters) {
    std::vector<std::uint8_t> name{0xB0};
    for (std::size_t i = 0; i < characters; ++i)
        name.push_back(static_cast<std::uint8_t>(0x10 + (static_cast<std::size_t>(first) + i) % 11));
    return name;
}

} // namespace

image_builder full_image(bool vexal) {
    image_builder b = vexal ? vexal_image(0) : plain_image(0);

    // The records start where their region does: 256 records of 26 bytes and
    // a name of four bytes each leave room behind them for the sprite models.
    hero_table_plan heroes;
    heroes.first_pointer = 0xA0E0;
    for (int g = 0; g < 256; ++g) heroes.names[g] = name_of(g, 3);
    plant_hero_table(b, heroes);
    plant_critical_routine(b);

    // 128 records of a two-byte price, a name of five bytes and the end byte.
    goods_table_plan goods;
    goods.first_pointer = 0x8210;
    for (int i = 0; i < 128; ++i) goods.names[i] = name_of(i, 4);
    plant_goods_table(b, goods);

    // 55 names of five bytes and the end byte, in the 336 bytes of theirs.
    plot_table_plan plots;
    for (int n = 0; n < 55; ++n) plots.names[n] = name_of(n, 4);
    plant_plot_side_tables(b, plots);

    plant_talk_bank(b);
    return b;
}

} // namespace zt
