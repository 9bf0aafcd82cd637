#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/image_builder.h"
#include "text/glyph_bank_layout.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"

// What the font editor tests share: stored glyphs that differ from each
// other, an image holding them, and a glyph source that can fail to draw.
namespace zt {

// A glyph that differs for every k.
inline nes::glyph_t stored_glyph(int k) {
    nes::glyph_t g(256, 0);
    for (std::size_t i = 0; i < 256; ++i) g[i] = i % static_cast<std::size_t>(k + 2) == 0;
    return g;
}

// Talk bank 0 and battle bank 0 hold stored_glyph(k) in glyphs 0-10, where
// the default tables put 张 飞 辽 关 羽 刘 备 曹 操 赵 云.
inline image_builder font_image(bool vexal, std::uint8_t fill = 0x5A) {
    image_builder b = vexal ? vexal_image(fill) : plain_image(fill);
    const std::size_t talk0 = nes::talk_layout(vexal).banks[0].offset;
    const std::size_t battle0 = nes::battle_layout(vexal).banks[0].offset;
    for (int k = 0; k <= 10; ++k) {
        const auto bytes = nes::pixels_to_glyph_bytes(stored_glyph(k));
        b.poke(talk0 + 32u * static_cast<unsigned>(k), bytes);
        b.poke(battle0 + 32u * static_cast<unsigned>(k), bytes);
    }
    return b;
}

// Draws a pattern of its own for each character, except those it is told it
// cannot draw. It starts on the system font, so no HZK16 file is missed.
class fake_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit fake_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) { use_hzk = false; }
    nes::pc_glyph_t render(std::string_view ansi) override {
        calls.emplace_back(ansi);
        if (cannot.count(std::string(ansi))) return {};
        nes::pc_glyph_t g;
        g.pixels = drawing(std::string(ansi));
        g.drawn = true;
        return g;
    }
    // What it draws for a character.
    static nes::glyph_t drawing(const std::string& character) {
        unsigned h = 7;
        for (unsigned char c : character) h = h * 31 + c;
        nes::glyph_t g(256, 0);
        for (std::size_t i = 0; i < 256; ++i) g[i] = (i * 7 + h) % 11 < 4;
        return g;
    }
    std::set<std::string> cannot;
    std::vector<std::string> calls;
};

// Puts a fake glyph source in place of the process-wide one while it lives.
struct scoped_fake_glyph_source {
    explicit scoped_fake_glyph_source(const std::filesystem::path& base) {
        auto fake = std::make_unique<fake_glyph_source>(base);
        source = fake.get();
        previous = nes::replace_pc_glyph_source(std::move(fake));
    }
    ~scoped_fake_glyph_source() { nes::replace_pc_glyph_source(std::move(previous)); }
    scoped_fake_glyph_source(const scoped_fake_glyph_source&) = delete;
    scoped_fake_glyph_source& operator=(const scoped_fake_glyph_source&) = delete;

    fake_glyph_source* source = nullptr;
    std::unique_ptr<nes::pc_glyph_source_t> previous;
};

} // namespace zt
