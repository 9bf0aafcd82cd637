#include "framework/picture_io.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "core/safe_file.h"
#include "framework/colors.h"
#include "framework/services.h"
#include "res/strings.h"

namespace framework {
namespace {

QString patterns_of(const QList<QByteArray>& formats) {
    QStringList patterns;
    for (const QByteArray& f : formats) patterns << QStringLiteral("*.") + QString::fromLatin1(f).toLower();
    return patterns.join(QLatin1Char(';'));
}

// The picture at exactly width x height: smooth scaling to the size (aspect
// ignored) of the premultiplied picture, drawn over opaque black so that
// transparent parts come out black rather than keeping hidden colours.
QImage fit_on_black(const QImage& image, int width, int height) {
    const QImage scaled = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return out;
}

struct export_type {
    const char* suffix;
    const char* format;
};
// In the order of the export filter's entries.
constexpr export_type export_types[] = {{"bmp", "BMP"}, {"jpg", "JPG"}, {"png", "PNG"}};

} // namespace

QString picture_import_filter() {
    // One entry per decoder, its formats grouped by the MIME type they share
    // ("jpg" and "jpeg" are one entry); formats without a MIME type stand alone.
    std::map<QString, QList<QByteArray>> entries;
    QSet<QByteArray> covered;
    for (const QByteArray& mime : QImageReader::supportedMimeTypes()) {
        const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(mime);
        if (formats.isEmpty()) continue;
        QList<QByteArray>& entry = entries[QString::fromLatin1(formats.first()).toUpper()];
        for (const QByteArray& f : formats)
            if (!covered.contains(f.toLower())) {
                covered.insert(f.toLower());
                entry << f;
            }
    }
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        if (!covered.contains(f.toLower())) {
            covered.insert(f.toLower());
            entries[QString::fromLatin1(f).toUpper()] << f;
        }

    QList<QByteArray> all;
    QString filter;
    for (const auto& [label, formats] : entries) {
        if (formats.isEmpty()) continue;
        all << formats;
        filter += label + QLatin1Char('|') + patterns_of(formats) + QLatin1Char('|');
    }
    return QString::fromUtf8(res::all_picture_files) + QLatin1Char('|') + patterns_of(all) + QLatin1Char('|') +
           filter + QString::fromUtf8(res::all_files) + QStringLiteral("|*.*||");
}

import_result import_picture(nes::picture_t& picture, std::uint8_t width, std::uint8_t height) {
    // Nothing can be drawn at a size of 0, so there is nothing to choose.
    if (width == 0 || height == 0) return import_result::failed;

    const file_choice choice = ui().open_file(nullptr, picture_import_filter());
    if (!choice.accepted) return import_result::cancelled;

    QImageReader reader(choice.path);
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return import_result::failed;

    if (image.width() == width && image.height() == height)
        picture = to_picture(image);
    else
        picture = to_picture(fit_on_black(image, width, height));
    return import_result::imported;
}

bool import_picture_or_tell(QWidget* owner, nes::picture_t& picture, std::uint8_t width, std::uint8_t height) {
    const import_result got = import_picture(picture, width, height);
    if (got == import_result::failed) ui().message(owner, QStringLiteral("导入图像失败"));
    return got == import_result::imported;
}

bool export_picture(const nes::picture_t& picture) {
    const QImage image = to_qimage(picture);
    if (image.isNull()) return false;

    // No default suffix: the name comes back as typed, and the type's
    // extension is appended to it whatever it already ends with.
    const file_choice choice = ui().save_file(nullptr, QString::fromUtf8(picture_export_filter), QString());
    if (!choice.accepted) return true;
    if (choice.filter_index < 1 || choice.filter_index > static_cast<int>(std::size(export_types))) return false;
    const export_type& type = export_types[choice.filter_index - 1];
    const QString path = choice.path + QLatin1Char('.') + QLatin1String(type.suffix);

    // The chooser could only check the name as typed; this is the file written.
    if (QFileInfo::exists(path) && ui().ask_yes_no(nullptr, QString::fromUtf8(res::file_exists_overwrite)) != IDYES)
        return true;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, type.format);
    if (!writer.write(image)) return false;
    buffer.close();
    return nes::write_file_safely(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
}

} // namespace framework
