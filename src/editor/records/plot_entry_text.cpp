/*
 * Turns a stratagem number into display text: the record's decoded name, or the hex number
 * followed by that name, with a bare hex number whenever no record exists.
 */
#include "records/plot_entry_text.h"

#include "core/ansi_text.h"
#include "framework/number_text.h"
#include "records/plot.h"
#include "text/text_codec.h"

namespace plot_text {
namespace {
// Negative numbers and numbers at or past the list size fail, so callers fall back to hex instead
// of indexing.
bool has_record(const std::vector<nes::plot_t>& plots, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < plots.size();
}
} // namespace

QString name(const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots, int n) {
    if (!has_record(plots, n)) return framework::hex2(n);
    return QString::fromStdString(nes::utf8_to_ansi(codec.decode(plots[static_cast<std::size_t>(n)].name)));
}

QString entry(const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots, int n) {
    if (!has_record(plots, n)) return framework::hex2(n);
    return framework::hex2_name(n, name(codec, plots, n));
}

} // namespace plot_text
