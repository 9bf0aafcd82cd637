#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/hzk16_font.h"
#include "text/pc_glyph.h"
#include "text/system_font.h"

namespace nes {

class config_store_t;

// Where new characters get their 16x16 glyphs: from HZK16 bitmap font files in
// "config/" or from an installed system font that covers Simplified Chinese.
class pc_glyph_source_t {
public:
    static constexpr int hzk_style_count = 10;
    static constexpr int default_hzk_style = 9;
    static constexpr std::uint8_t default_font_size = 16;
    static constexpr std::uint8_t min_font_size = 10;
    static constexpr std::uint8_t max_font_size = 16;

    // The file of each style under "config/": style 0-8, then 9, the default.
    static constexpr std::array<const char*, hzk_style_count> hzk_file_names = {
        "hzk16s", "hzk16f", "hzk16h", "hzk16k", "hzk16y",
        "hzk16l", "hzk16c", "hzk16x", "hzk16v", "hzk16"};

    // Opens the ten HZK16 files under `base_folder`/config (a missing one
    // stays closed, silently) and applies the stored settings.
    explicit pc_glyph_source_t(std::filesystem::path base_folder = ".");
    virtual ~pc_glyph_source_t();
    pc_glyph_source_t(const pc_glyph_source_t&) = delete;
    pc_glyph_source_t& operator=(const pc_glyph_source_t&) = delete;

    // The glyph of one character given in the ANSI code page (UTF-8 here).
    // Bytes that are not UTF-8 are taken as GBK bytes.
    virtual pc_glyph_t render(std::string_view ansi);
    // Whether `render` would draw the character rather than give a blank
    // stand-in (a new character must not get an empty glyph unnoticed).
    virtual bool can_draw(std::string_view ansi) { return render(ansi).drawn; }

    // The stream of a style; any style outside 0-8 means the default file.
    std::ifstream& hzk_file(int style);
    const std::ifstream& hzk_file(int style) const;
    // Whether the file of the current style is open (the font editors warn
    // when it is not).
    bool hzk_file_open() const { return hzk_file(hzk_style).is_open(); }

    // Takes "is_hzk", "hzk_font", "font_size" and "windows_font" from the
    // settings. A value that is absent, not a number or out of range gives the
    // default (style 9, size 16, no face name). Without a stored "is_hzk" the
    // HZK16 files are used when the file of the style in force is open, else
    // the system font.
    void apply_settings(const config_store_t& settings);
    // Reads the settings file under the base folder and applies it.
    void apply_stored_settings();

    const std::filesystem::path& base_folder() const { return base_folder_; }

    std::uint8_t font_size = default_font_size;
    int hzk_style = default_hzk_style;
    bool use_hzk = true;
    std::string face_name;  // a fontconfig family; empty lets the system choose

private:
    std::filesystem::path base_folder_;
    std::array<std::ifstream, hzk_style_count> hzk_files_;
};

// The process-wide glyph source, made at the first call from the working
// directory.
pc_glyph_source_t& pc_glyph_source();
// Drops the process-wide glyph source; the next call makes a fresh one from
// the working directory of that moment (tests point it at a temporary folder).
void reset_pc_glyph_source();
// Puts `source` in place of the process-wide glyph source (a test double, for
// example) and returns the previous one; null means "make one at the next call".
std::unique_ptr<pc_glyph_source_t> replace_pc_glyph_source(std::unique_ptr<pc_glyph_source_t> source);

// GBK bytes of UTF-8 text; "" when it cannot be converted.
std::string utf8_to_gbk(std::string_view utf8);

} // namespace nes
