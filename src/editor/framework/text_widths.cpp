#include "framework/text_widths.h"

#include <map>
#include <memory>

namespace framework {
namespace {
// A bound on what is kept: an image's codes and names are a few thousand
// texts. Past it, the widths are measured afresh.
constexpr qsizetype most_texts = 1 << 16;
} // namespace

text_widths& text_widths::of(const QFont& font, const QFontMetrics& metrics) {
    static std::map<QString, std::unique_ptr<text_widths>> fonts;
    // A font's key leaves out the resolution it is measured at.
    const QString key = font.key() + QLatin1Char('@') + QString::number(metrics.fontDpi());
    std::unique_ptr<text_widths>& widths = fonts[key];
    if (!widths) widths = std::make_unique<text_widths>(metrics);
    return *widths;
}

int text_widths::bounding_width(const QString& text) {
    if (const auto it = widths_.constFind(text); it != widths_.constEnd()) return *it;
    if (widths_.size() >= most_texts) widths_.clear();
    const int width = metrics_.boundingRect(text).width();
    widths_.insert(text, width);
    return width;
}

} // namespace framework
