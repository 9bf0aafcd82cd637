/*
 * Converts between the model's colorref values and pictures and Qt's colour types by way of
 * separate red, green and blue parts, so the two byte orders never mix. Colours are opaque towards
 * Qt, and alpha is dropped coming back.
 */
#include "framework/colors.h"

namespace framework {

QColor to_qcolor(nes::colorref c) { return QColor(nes::red_of(c), nes::green_of(c), nes::blue_of(c)); }

QRgb to_rgb(nes::colorref c) { return qRgb(nes::red_of(c), nes::green_of(c), nes::blue_of(c)); }

nes::colorref to_colorref(const QColor& c) {
    // toRgb first, so a colour held as HSV or another spec still yields RGB components.
    const QColor rgb = c.toRgb();
    return nes::rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                    static_cast<std::uint8_t>(rgb.blue()));
}

QImage to_qimage(const nes::picture_t& picture) {
    // A picture with no area gives a null image.
    if (picture.width <= 0 || picture.height <= 0) return {};
    QImage img(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        // Format_RGB32 holds one 32-bit QRgb per pixel, so a scan line can be written as an array
        // of them.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < picture.width; ++x) line[x] = to_rgb(picture.at(x, y));
    }
    return img;
}

nes::picture_t to_picture(const QImage& image) {
    // Non-premultiplied ARGB keeps the colour of every pixel, also of the
    // transparent ones, whatever format the image was decoded into.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    nes::picture_t picture(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            picture.set(x, y,
                        nes::rgb(static_cast<std::uint8_t>(qRed(line[x])), static_cast<std::uint8_t>(qGreen(line[x])),
                                 static_cast<std::uint8_t>(qBlue(line[x]))));
    }
    return picture;
}

} // namespace framework
