/*
 * Tests document_t, which owns a loaded image (rom), its text codec and the members built from
 * them. load takes a path and an edition flag; when it fails, the previous image and codec stay,
 * and last_error and last_failure tell why. save and save_as write the image and then the
 * character tables into a folder under config named by the image's stem, and is_unchanged turns
 * true only once both succeed. Some members are rebuilt on every load, others only through
 * ensure_* calls, and a new load drops the latter.
 */
#include <gtest/gtest.h>

#include "document/document.h"
#include "support/char_tables.h"
#include "support/image_builder.h"

namespace {

// The stem is the text before the last dot, but ".nes" and "..nes" are kept whole instead of
// becoming empty or "."; multibyte names are cut the same way.
TEST(Document, StemIsTheNameBeforeItsLastDot) {
    struct { const char* name; const char* stem; } cases[] = {
        {"a.nes", "a"}, {"a.b.nes", "a.b"}, {"a", "a"}, {".nes", ".nes"}, {"..nes", "..nes"},
        {"三国.nes", "三国"}};
    for (auto c : cases) EXPECT_EQ(document_t::stem_of(c.name), c.stem) << c.name;
}

TEST(Document, FailedLoadKeepsThePreviousImage) {
    zt::temp_dir dir;
    zt::scoped_cwd cwd(dir.path());
    auto a = dir / "a.nes";
    zt::plain_image(0x11).write(a);
    zt::write_char_tables(dir / "config");
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(a, 0)) << doc.last_error();
    nes::rom_t* first = doc.rom.get();

    // A missing file is load_failure::other, and the document keeps the very same rom object, so
    // later edits and saves still go to a.nes.
    EXPECT_FALSE(doc.load(dir / "missing.nes", 0));
    EXPECT_EQ(doc.last_error(), "open nes file [" + (dir / "missing.nes").string() + "] error");
    EXPECT_EQ(doc.last_failure(), document_t::load_failure::other);
    EXPECT_EQ(doc.rom.get(), first);

    // A following save writes the first image to its own file.
    doc.rom->set_byte(0x10, 0x22);
    EXPECT_FALSE(doc.is_unchanged());
    EXPECT_EQ(doc.save(), document_t::save_result::saved);
    EXPECT_EQ(zt::read_file(a)[0x10], 0x22);
    EXPECT_TRUE(doc.is_unchanged());
}

TEST(Document, SaveWritesExactlyTheChangedByteAndAFailedSaveLosesNothing) {
    zt::temp_dir dir;
    auto a = dir / "a.nes";
    zt::plain_image(0).write(a);
    zt::write_char_tables(dir / "config" / "a");
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(a, 0)) << doc.last_error();
    auto before = zt::read_file(a);

    doc.rom->set_byte(0x1234, 0x5A);
    // Writing into a folder that does not exist gives image_failed: the original file keeps its
    // bytes and the change still counts as unsaved.
    EXPECT_EQ(doc.save_as(dir / "missing" / "b.nes"), document_t::save_result::image_failed);
    EXPECT_FALSE(doc.is_unchanged());
    EXPECT_EQ(zt::read_file(a), before);

    ASSERT_EQ(doc.save(), document_t::save_result::saved);
    auto after = zt::read_file(a);
    before[0x1234] = 0x5A;
    // Apart from the edited byte at 0x1234, the saved file matches the old one byte for byte.
    EXPECT_EQ(after, before);
}

TEST(Document, MissingTablesOrAShortImageRefuseTheOpenAndKeepThePrevious) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::plain_image().write(dir / "a.nes");
    zt::plain_image().write(dir / "b.nes");
    zt::image_builder(0x9ACB0 - 1).write(dir / "short.nes");
    zt::image_builder(0xA2801).write(dir / "shortvexal.nes");
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(dir / "a.nes", 0)) << doc.last_error();
    nes::rom_t* first = doc.rom.get();
    nes::text_codec_t* codec = doc.text_codec.get();

    // b has a folder of its own that lacks a file: its tables cannot be read.
    zt::write_char_tables(dir / "config" / "b");
    std::filesystem::remove(dir / "config" / "b" / "b5.dat");
    EXPECT_FALSE(doc.load(dir / "b.nes", 0));
    EXPECT_EQ(doc.last_error(), "open type_mapping file error: " + (dir / "config" / "b" / "b5.dat").string());
    EXPECT_EQ(doc.rom.get(), first);
    EXPECT_EQ(doc.text_codec.get(), codec);

    EXPECT_FALSE(doc.load(dir / "short.nes", 0));
    EXPECT_EQ(doc.last_failure(), document_t::load_failure::image_too_short);
    // A large file answered as an extended edition needs the extended fonts.
    EXPECT_FALSE(doc.load(dir / "shortvexal.nes", 1));
    EXPECT_EQ(doc.last_failure(), document_t::load_failure::image_too_short);
    EXPECT_TRUE(doc.load(dir / "shortvexal.nes", 0)) << doc.last_error();
    EXPECT_NE(doc.rom.get(), first);

}

TEST(Document, SaveWritesTheTablesUnderTheStemAndRetriesThemAfterAFailure) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::plain_image().write(dir / "game.v1.nes");
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(dir / "game.v1.nes", 0)) << doc.last_error();

    // A file stands where the image's table folder would go.
    zt::write_text_file(dir / "config" / "game.v1", "in the way");
    doc.rom->set_byte(0x20, 1);
    EXPECT_EQ(doc.save(), document_t::save_result::tables_failed);
    EXPECT_EQ(zt::read_file(dir / "game.v1.nes")[0x20], 1);  // the image itself was written
    EXPECT_FALSE(doc.is_unchanged());                         // but the tables still wait

    std::filesystem::remove(dir / "config" / "game.v1");
    EXPECT_EQ(doc.save(), document_t::save_result::saved);
    EXPECT_TRUE(doc.is_unchanged());
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "config" / "game.v1")) ++files;
    // A full save of the tables leaves 18 files in the stem folder.
    EXPECT_EQ(files, 18);

    // save_as writes its tables under the new name's stem ("copy") but does not point the document
    // at the new file: rom->path stays the original.
    EXPECT_EQ(doc.save_as(dir / "copy.nes"), document_t::save_result::saved);
    EXPECT_TRUE(std::filesystem::exists(dir / "config" / "copy" / "name2.dat"));
    EXPECT_EQ(doc.rom->path, dir / "game.v1.nes");
}

TEST(Document, ASecondLoadDropsTheOnDemandMembers) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::plain_image().write(dir / "a.nes");
    zt::plain_image().write(dir / "b.nes");
    document_t doc(dir / "config");
    // Calling ensure_* before any image is loaded throws std::logic_error instead of building a
    // member with no rom.
    EXPECT_THROW(doc.ensure_map_layouts(), std::logic_error);  // no image: a programming error
    ASSERT_TRUE(doc.load(dir / "a.nes", 0)) << doc.last_error();
    doc.ensure_map_layouts();
    ASSERT_NE(doc.map_layouts, nullptr);
    EXPECT_EQ(doc.map_layouts->rom, doc.rom.get());
    EXPECT_EQ(doc.goods, nullptr);
    doc.ensure_goods();
    ASSERT_NE(doc.goods, nullptr);
    const nes::goods_table_t* first_goods = doc.goods.get();
    // A second ensure_* call keeps the existing object, so pointers taken earlier stay valid until
    // the next load.
    doc.ensure_goods();
    EXPECT_EQ(doc.goods.get(), first_goods);
    doc.ensure_plots();
    ASSERT_NE(doc.plots, nullptr);
    doc.ensure_talks();
    ASSERT_NE(doc.talks, nullptr);
    const nes::talk_texts_t* first_talks = doc.talks.get();
    doc.ensure_talks();
    EXPECT_EQ(doc.talks.get(), first_talks);
    doc.ensure_sprite_tiles();
    doc.ensure_figure_tiles();
    ASSERT_NE(doc.sprite_tiles, nullptr);
    ASSERT_NE(doc.figure_tiles, nullptr);
    doc.ensure_hero_models();
    ASSERT_NE(doc.hero_models, nullptr);
    // The portraits are part of every load.
    ASSERT_NE(doc.portraits, nullptr);
    EXPECT_EQ(doc.portraits->rom, doc.rom.get());
    const nes::sprite_tiles_t* first_sprites = doc.sprite_tiles.get();
    doc.ensure_sprite_tiles();  // already there: kept
    EXPECT_EQ(doc.sprite_tiles.get(), first_sprites);
    doc.ensure_cg_pictures();
    ASSERT_NE(doc.cg_pictures, nullptr);
    doc.ensure_plot_fights();
    // ensure_plot_fights fills 128 entries, each bound to the current rom.
    ASSERT_EQ(doc.plot_fights.size(), 128u);
    EXPECT_EQ(doc.plot_fights.at(0).terrain.rom(), doc.rom.get());

    // The second load empties plot_fights and sets every on-demand member to null, while
    // portraits, heroes and palettes are rebuilt against the new rom; ensure_* calls after it bind
    // to the new image.
    ASSERT_TRUE(doc.load(dir / "b.nes", 0)) << doc.last_error();
    EXPECT_TRUE(doc.plot_fights.empty());
    // Members built on demand die with their image.
    EXPECT_EQ(doc.map_layouts, nullptr);
    EXPECT_EQ(doc.goods, nullptr);
    EXPECT_EQ(doc.plots, nullptr);
    EXPECT_EQ(doc.talks, nullptr);
    EXPECT_EQ(doc.sprite_tiles, nullptr);
    EXPECT_EQ(doc.hero_models, nullptr);
    EXPECT_EQ(doc.portraits->rom, doc.rom.get());
    EXPECT_EQ(doc.figure_tiles, nullptr);

    EXPECT_EQ(doc.cg_pictures, nullptr);
    ASSERT_NE(doc.heroes, nullptr);
    EXPECT_EQ(doc.heroes->rom, doc.rom.get());
    EXPECT_EQ(doc.palettes->rom, doc.rom.get());
    doc.ensure_map_layouts();
    EXPECT_EQ(doc.map_layouts->rom, doc.rom.get());
    doc.ensure_plots();
    EXPECT_EQ(doc.plots->rom, doc.rom.get());
    doc.ensure_sprite_tiles();
    doc.ensure_figure_tiles();
    EXPECT_EQ(doc.sprite_tiles->rom, doc.rom.get());
    EXPECT_EQ(doc.figure_tiles->rom, doc.rom.get());
}

} // namespace
