#pragma once
#include <QColor>
#include <QImage>

#include "core/picture.h"

// The one place where the model's 0x00BBGGRR colours and pictures meet Qt's.
namespace framework {

QColor to_qcolor(nes::colorref c);
nes::colorref to_colorref(const QColor& c);

// An opaque RGB image of the picture.
QImage to_qimage(const nes::picture_t& picture);
// The picture of an image (alpha dropped).
nes::picture_t to_picture(const QImage& image);

} // namespace framework
