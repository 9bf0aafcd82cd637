#pragma once
#include <QColor>
#include <QImage>

#include "core/picture.h"

// The one place where the model's 0x00BBGGRR colours and pictures meet Qt's.
namespace framework {

QColor to_qcolor(nes::colorref c);
// The colour as an image's pixel holds it: opaque 0xFFRRGGBB.
QRgb to_rgb(nes::colorref c);
nes::colorref to_colorref(const QColor& c);

// An opaque RGB image of the picture.
QImage to_qimage(const nes::picture_t& picture);
// The picture of an image: each pixel's colour with its alpha dropped; an
// image stored without premultiplied alpha keeps the colour of transparent pixels.
nes::picture_t to_picture(const QImage& image);

} // namespace framework
