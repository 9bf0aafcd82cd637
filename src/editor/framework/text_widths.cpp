#include "framework/text_widths.h"

#include <map>
#include <memory>

namespace framework {
namespace {
// A bound on what is kept: an image's codes and names are a few thousand
// texts. Past it, the widths are measured afresh.
constexpr qsizetype most_texts = 1 << 16;

// The width `measure` gives `text`, from `kept` when measured before.
template <class Measure>
int kept_width(QHash<QString, int>& kept, const QString& text, Measure measure) {
    if (const auto it = kept.constFind(text); it != kept.constEnd()) return *it;
    if (kept.size() >= most_texts) kept.clear();
    const int width = measure(text);
    kept.insert(text, width);
    return width;
}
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
    return kept_width(widths_, text, [this](const QString& t) { return metrics_.boundingRect(t).width(); });
}

int text_widths::advance(const QString& text) {
    return kept_width(advances_, text, [this](const QString& t) { return metrics_.horizontalAdvance(t); });
}

} // namespace framework
