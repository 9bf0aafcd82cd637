#pragma once
#include <QString>
#include <vector>

namespace nes {
class plot_t;
class text_codec_t;
} // namespace nes

// How the stratagem editors show a stratagem number. A number with no record
// (55 or more, as an image may hold) shows as "%02X" where its name would
// stand and stays where it is.
namespace plot_text {

// The stratagem's name, decoded for display, or "%02X" without a record.
QString name(const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots, int n);
// "%02X %s", or "%02X" without a record.
QString entry(const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots, int n);

} // namespace plot_text
