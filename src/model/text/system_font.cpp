#include "text/system_font.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H


namespace nes {

namespace {

// The language fontconfig gives fonts that cover the GB2312 character set.
constexpr const char* simplified_chinese = "zh-cn";

// The program's own fontconfig configuration, released at exit: the shared
// default one is never freed, and it is also Qt's.
class font_config_t {
public:
    font_config_t() : config_(FcInitLoadConfigAndFonts()) {}
    ~font_config_t() {
        if (config_) FcConfigDestroy(config_);
    }
    FcConfig* get() const { return config_; }

private:
    FcConfig* config_;
};

FcConfig* font_config() {
    static font_config_t config;
    return config.get();
}

// One FreeType library and the face last asked for, kept for the process:
// a batch of glyphs asks for the same face again and again.
class face_cache_t {
public:
    ~face_cache_t() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    // The face fontconfig picks for `family` among fonts covering Simplified
    // Chinese; null when there is none.
    FT_Face face(const std::string& family) {
        if (face_ && family == family_) return face_;
        if (face_) FT_Done_Face(face_);
        face_ = nullptr;
        family_ = family;
        if (!library_ && FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return nullptr;
        }
        std::string file;
        int index = 0;
        if (!match(family, file, index)) return nullptr;
        if (FT_New_Face(library_, file.c_str(), index, &face_) != 0) face_ = nullptr;
        return face_;
    }

    std::mutex mutex;

private:
    static bool match(const std::string& family, std::string& file, int& index) {
        if (!font_config()) return false;
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return false;
        if (!family.empty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(simplified_chinese));
        FcConfigSubstitute(font_config(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(font_config(), pattern, &result);
        FcPatternDestroy(pattern);
        if (!found) return false;
        FcChar8* path = nullptr;
        bool ok = FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch && path;
        if (ok) file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        FcPatternDestroy(found);
        return ok;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::string family_;
};

face_cache_t& face_cache() {
    static face_cache_t cache;
    return cache;
}

// Sizes the face so that its cell, ascender to descender, is `size` pixels
// high: what a font height means to the program's users.
bool set_cell_height(FT_Face face, int size) {
    if (FT_IS_SCALABLE(face)) {
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        request.height = static_cast<FT_Long>(size) * 64;
        if (FT_Request_Size(face, &request) == 0) return true;
    }
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) == 0;
}

} // namespace

pc_glyph_t render_windows_glyph(char32_t ch, const std::string& face_name, int size) {
    if (size <= 0) return {};
    auto& cache = face_cache();
    std::lock_guard lock(cache.mutex);
    FT_Face face = cache.face(face_name);
    if (!face || !set_cell_height(face, size)) return {};
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(ch));
    if (index == 0) return {};
    // Some Chinese fonts carry hinting that collapses thin strokes at small
    // one-bit sizes (a horizontal stroke can vanish); the auto-hinter keeps them.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    int rows = static_cast<int>(bitmap.rows), width = static_cast<int>(bitmap.width);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return {glyph_bitmap_to_pixels(bitmap.buffer, rows, width, bitmap.pitch), true};
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // An embedded grey bitmap: ink is what is at least half dark.
        std::vector<std::uint8_t> pixels(256, 0);
        int stride = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
        for (int y = 0; y < rows && y < 16; ++y) {
            const std::uint8_t* row =
                bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.pitch < 0 ? rows - 1 - y : y) * stride;
            for (int x = 0; x < width && x < 16; ++x) pixels[y * 16 + x] = row[x] >= 128;
        }
        return {pixels, true};
    }
    return {};
}

std::vector<std::string> list_gb2312_font_families() {
    std::set<std::string> families;
    if (!font_config()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pattern && objects) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(simplified_chinese));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
        if (FcFontSet* set = FcFontList(font_config(), pattern, objects)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* name = nullptr;
                // A family carries its names in several languages; the first
                // is the one fontconfig matches on everywhere.
                if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch && name)
                    families.insert(reinterpret_cast<const char*>(name));
            }
            FcFontSetDestroy(set);
        }
    }
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);

    std::vector<std::string> sorted(families.begin(), families.end());
    // ASCII case folding only: the order must not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return lower(x) < lower(y); });
    });
    return sorted;
}

std::vector<std::uint8_t> glyph_bitmap_to_pixels(const std::uint8_t* buffer, int rows, int width, int pitch) {
    std::vector<std::uint8_t> pixels(256, 0);
    if (!buffer || rows <= 0 || width <= 0) return pixels;
    int stride = pitch < 0 ? -pitch : pitch;
    for (int y = 0; y < rows && y < 16; ++y) {
        // The buffer starts with the lowest row in memory; with a negative
        // pitch that is the bottom row of the glyph.
        const std::uint8_t* row = buffer + static_cast<std::ptrdiff_t>(pitch < 0 ? rows - 1 - y : y) * stride;
        for (int x = 0; x < width && x < 16; ++x)
            pixels[y * 16 + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return pixels;
}

} // namespace nes
