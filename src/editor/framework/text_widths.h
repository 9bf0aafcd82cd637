#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace framework {

// The widths of texts in one font, each measured once and kept for every
// widget that shows that font: boxes of codes and names show the same few
// thousand texts in dialog after dialog, and measuring them is what sizing
// those boxes costs.
class text_widths {
public:
    // The widths of a widget's font (its font() and fontMetrics()).
    static text_widths& of(const QFont& font, const QFontMetrics& metrics);

    // metrics.boundingRect(text).width(): what a combo box makes room for.
    int bounding_width(const QString& text);
    int advance(const QString& text);

    explicit text_widths(const QFontMetrics& metrics) : metrics_(metrics) {}

private:
    QFontMetrics metrics_;
    QHash<QString, int> widths_;
    QHash<QString, int> advances_;
};

} // namespace framework
