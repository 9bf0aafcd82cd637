#pragma once
#include <QString>
#include <cstdint>

#include "core/picture.h"

class QWidget;

// Bringing pictures in from files and writing them out. The picture is the
// model's own `nes::picture_t`: every caller turns an imported picture into
// tiles or glyphs with the model's quantise and glyph functions, which take a
// `nes::picture_t`, so keeping the model type here means no caller converts
// anything. The one conversion to and from Qt's images is in colors.h.
namespace framework {

// What came of an import. Only `failed` deserves a message from the caller;
// a cancelled chooser is the user's own choice.
enum class import_result { imported, cancelled, failed };

// Lets the user choose a picture file and loads it into `picture` at exactly
// width x height. A file already at that size is taken pixel for pixel (its
// RGB kept whatever its alpha); any other is scaled smoothly to that size,
// aspect ignored, and laid on opaque black. A size of 0 (no chooser is shown)
// or a file that does not decode gives `failed`; `picture` changes only on
// `imported`. Shows no message itself.
import_result import_picture(nes::picture_t& picture, std::uint8_t width, std::uint8_t height);

// The import as an editor's "导入" button runs it: `import_picture`, and when
// the file did not give a picture, the message "导入图像失败" over `owner`.
// True only when `picture` holds the new picture; a cancelled chooser says
// nothing.
bool import_picture_or_tell(QWidget* owner, nes::picture_t& picture, std::uint8_t width, std::uint8_t height);

// Lets the user choose a file name and a type (BMP, JPEG or PNG) and saves the
// picture there. The type's extension is always appended to the name as
// typed; an existing file of that final name is replaced only after the user
// agrees. False only when the picture could not be written; a cancelled
// chooser or a declined overwrite writes nothing and gives true.
bool export_picture(const nes::picture_t& picture);

// The open-file filter of the import, in the program's "label|*.a;*.b||"
// syntax: all decodable formats first, then each format, then all files.
QString picture_import_filter();

// The save-file filter of the export; its 1-based index picks the extension.
inline constexpr const char* picture_export_filter = "位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||";

} // namespace framework

using framework::export_picture;
using framework::import_picture;
