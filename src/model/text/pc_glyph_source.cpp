#include "text/pc_glyph_source.h"

#include <charconv>
#include <optional>

#include <iconv.h>

#include "core/config.h"
#include "core/config_store.h"

namespace nes {

namespace {

// A stored number, or nothing when the value is not wholly a decimal number.
std::optional<int> stored_number(const config_store_t& settings, const std::string& key) {
    if (!settings.contains(key)) return std::nullopt;
    std::string value = settings.get(key);
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    return n;
}

// Converts with iconv; nothing when any byte cannot be converted.
std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(text.size() * 4 + 8, '\0');
    char* in_ptr = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    std::size_t r = ::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    if (r != static_cast<std::size_t>(-1)) r = ::iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
    ::iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

// The length of the well-formed UTF-8 character at the start of `s`, with its
// code point; 0 when `s` does not start with one.
std::size_t utf8_char(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(0);
    std::size_t n;
    char32_t min;
    if (c < 0x80) { cp = c; return 1; }
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; min = 0x10000; }
    else return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// The GBK bytes of the first character of `ansi`. Text that is not UTF-8 is
// taken as GBK bytes already.
std::optional<std::string> first_char_gbk(std::string_view ansi) {
    char32_t cp = 0;
    std::size_t n = utf8_char(ansi, cp);
    if (n == 0) return std::string(ansi);
    return convert("GBK", "UTF-8", ansi.substr(0, n));
}

// The code point of the first character of `ansi` (UTF-8, or else GBK).
std::optional<char32_t> first_code_point(std::string_view ansi) {
    char32_t cp = 0;
    if (utf8_char(ansi, cp) != 0) return cp;
    for (std::size_t len : {std::size_t{2}, std::size_t{1}}) {
        if (ansi.size() < len) continue;
        auto utf8 = convert("UTF-8", "GBK", ansi.substr(0, len));
        if (utf8 && utf8_char(*utf8, cp) != 0) return cp;
    }
    return std::nullopt;
}

std::unique_ptr<pc_glyph_source_t>& process_source() {
    static std::unique_ptr<pc_glyph_source_t> source;
    return source;
}

} // namespace

// ------------------------------------------------------------ glyph source

pc_glyph_source_t::pc_glyph_source_t(std::filesystem::path base_folder)
    : base_folder_(std::move(base_folder)) {
    // The default file first, then styles 0-8.
    auto open = [&](int style) {
        auto path = base_folder_ / "config" / hzk_file_names[style];
        std::error_code ec;
        // A folder of that name opens but never reads; it counts as missing.
        if (std::filesystem::is_regular_file(path, ec)) hzk_files_[style].open(path, std::ios::binary);
    };
    open(default_hzk_style);
    for (int style = 0; style < default_hzk_style; ++style) open(style);
    // A choice saved in an earlier session holds from the start, not only
    // once the default-font dialog has been opened.
    apply_stored_settings();
}

pc_glyph_source_t::~pc_glyph_source_t() = default;

std::ifstream& pc_glyph_source_t::hzk_file(int style) {
    return hzk_files_[style >= 0 && style < default_hzk_style ? style : default_hzk_style];
}

const std::ifstream& pc_glyph_source_t::hzk_file(int style) const {
    return hzk_files_[style >= 0 && style < default_hzk_style ? style : default_hzk_style];
}

pc_glyph_t pc_glyph_source_t::render(std::string_view ansi) {
    if (use_hzk) {
        std::ifstream& file = hzk_file(hzk_style);
        if (!file.is_open()) return {};
        auto gbk = first_char_gbk(ansi);
        if (!gbk) return {};
        return read_hzk_glyph(file, *gbk);
    }
    auto cp = first_code_point(ansi);
    if (!cp) return {};
    return render_windows_glyph(*cp, face_name, font_size);
}

void pc_glyph_source_t::apply_settings(const config_store_t& settings) {
    auto style = stored_number(settings, "hzk_font");
    hzk_style = style && *style >= 0 && *style < hzk_style_count ? *style : default_hzk_style;

    // Without a stored choice, HZK16 files are used only when the style's file
    // is there; no such file ships, and drawing from a missing one would give
    // every new character a blank glyph. The system font stands in then.
    auto is_hzk = stored_number(settings, "is_hzk");
    use_hzk = is_hzk ? *is_hzk == 1 : hzk_file_open();

    auto size = stored_number(settings, "font_size");
    font_size = size && *size >= min_font_size && *size <= max_font_size ? static_cast<std::uint8_t>(*size)
                                                                         : default_font_size;

    face_name = settings.get("windows_font");
}

void pc_glyph_source_t::apply_stored_settings() {
    config_t config(base_folder_);
    apply_settings(*config);
}

pc_glyph_source_t& pc_glyph_source() {
    auto& source = process_source();
    if (!source) source = std::make_unique<pc_glyph_source_t>();
    return *source;
}

void reset_pc_glyph_source() { process_source().reset(); }

std::unique_ptr<pc_glyph_source_t> replace_pc_glyph_source(std::unique_ptr<pc_glyph_source_t> source) {
    auto old = std::move(process_source());
    process_source() = std::move(source);
    return old;
}

std::string utf8_to_gbk(std::string_view utf8) {
    return convert("GBK", "UTF-8", utf8).value_or(std::string());
}

} // namespace nes
