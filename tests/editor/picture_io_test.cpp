/*
 * Tests import_picture and export_picture against scripted file choosers. Import decodes the
 * chosen file and resizes it to the wanted size. A file already at that size is taken pixel for
 * pixel, whatever its alpha. Cancel, a size of zero, or a file that cannot be decoded leaves the
 * picture as it was. Export writes the format of the chosen filter, always appends that format's
 * extension, asks before replacing a file, and reports only a failed write or an empty picture as
 * false.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "framework/file_filter.h"
#include "framework/picture_io.h"
#include "scripted_services.h"
#include "support/image_builder.h"

namespace {

using framework::import_result;

// Qt file APIs take QString, so temp paths are converted here.
QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A picture whose every pixel differs from its neighbours, so a pixel that
// moved or changed shows.
nes::picture_t pattern(int w, int h) {
    nes::picture_t p(w, h);
    // Channels are cast to uint8_t, so values wrap past 255; for example the green of row 18 is
    // 270, stored as 14.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, nes::rgb(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 15),
                                 static_cast<std::uint8_t>(200 - x - y)));
    return p;
}

// A file of the pattern with the alpha of some pixels made 0 (their colour
// still stored).
QString write_picture_file(const zt::temp_dir& dir, const std::string& name, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    const nes::picture_t p = pattern(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const nes::colorref c = p.at(x, y);
            // Alpha is 0 wherever (x + y) % 3 == 0, for example at (0,0), (1,2) and (3,0), while
            // the RGB stays stored, so the exact-size test shows import ignores alpha.
            img.setPixel(x, y, qRgba(nes::red_of(c), nes::green_of(c), nes::blue_of(c), (x + y) % 3 == 0 ? 0 : 255));
        }
    const QString path = qpath(dir / name);
    EXPECT_TRUE(img.save(path));
    return path;
}

// Decodes the whole file, so an unreadable file gives an invalid size rather than the size from
// its header.
QSize decoded_size(const QString& path) { return QImageReader(path).read().size(); }

TEST(ImportPicture, OtherSizesComeBackAtTheWantedSize) {
    zt::temp_dir dir;
    // Wider, taller and mixed sizes compared with the wanted 24x16.
    for (const QSize from : {QSize(20, 10), QSize(16, 24), QSize(24, 15)}) {
        SCOPED_TRACE(testing::Message() << from.width() << "x" << from.height());
        const QString file = write_picture_file(dir, "p.png", from.width(), from.height());
        zt::scripted_services ui;
        ui.answer_open(file);
        // Starting from 3x3 shows that import replaces the dimensions and does not keep the old
        // ones.
        nes::picture_t picture = pattern(3, 3);
        EXPECT_EQ(import_picture(picture, 24, 16), import_result::imported);
        EXPECT_EQ(picture.width, 24);
        EXPECT_EQ(picture.height, 16);
        // Only the size is checked, since resampled pixels have no exact expected value.
        EXPECT_EQ(picture.pixels.size(), 24u * 16u);
    }
}

TEST(ImportPicture, APictureAtTheWantedSizeIsTakenPixelForPixelWhateverItsAlpha) {
    zt::temp_dir dir;
    const QString file = write_picture_file(dir, "exact.png", 24, 16);
    zt::scripted_services ui;
    ui.answer_open(file);
    nes::picture_t picture;
    ASSERT_EQ(import_picture(picture, 24, 16), import_result::imported);
    const nes::picture_t expected = pattern(24, 16);
    EXPECT_EQ(picture.width, 24);
    EXPECT_EQ(picture.height, 16);
    // Equal to the pattern even where the file's alpha was 0.
    EXPECT_EQ(picture.pixels, expected.pixels);
}

TEST(ImportPicture, TheChooserOffersTheDecodableFormats) {
    zt::temp_dir dir;
    zt::scripted_services ui;
    ui.cancel_open();
    nes::picture_t picture = pattern(4, 4);
    EXPECT_EQ(import_picture(picture, 24, 16), import_result::cancelled);
    // A cancelled chooser leaves the pixels untouched.
    EXPECT_EQ(picture.pixels, pattern(4, 4).pixels);

    ASSERT_EQ(ui.file_filters().size(), 1u);
    const QString filter = ui.file_filters().front();
    // The filter string ends with a double bar, in the same format as the export filter at 414,
    // and parse_file_filter splits it into description and pattern entries.
    EXPECT_TRUE(filter.endsWith(QStringLiteral("||")));
    const auto entries = framework::parse_file_filter(filter);
    // At least three entries: an all-images entry first, the per-format entries, and "*.*" last.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front().description, QStringLiteral("所有图像文件"));
    const QStringList all = entries.front().patterns.split(QLatin1Char(';'));
    for (const char* p : {"*.bmp", "*.png", "*.jpg", "*.jpeg"}) EXPECT_TRUE(all.contains(QLatin1String(p))) << p;
    EXPECT_EQ(entries.back().patterns, QStringLiteral("*.*"));
    // Every decodable format has its own entry besides.
    for (const QByteArray& f : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(f).toLower();
        EXPECT_TRUE(std::any_of(entries.begin() + 1, entries.end() - 1, [&](const auto& e) {
            return e.patterns.split(QLatin1Char(';')).contains(pattern);
        })) << f.constData();
    }
}

TEST(ImportPicture, NoSizeOrAnUndecodableFileFailsAndChangesNothing) {
    zt::temp_dir dir;
    const QString good = write_picture_file(dir, "good.png", 24, 16);
    const nes::picture_t before = pattern(5, 7);

    // A size of 0: no chooser at all (the scripted services fail on one).
    for (const auto& [w, h] : {std::pair{0, 16}, std::pair{24, 0}, std::pair{0, 0}}) {
        zt::scripted_services ui;
        nes::picture_t picture = before;
        EXPECT_EQ(import_picture(picture, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)),
                  import_result::failed);
        EXPECT_EQ(picture.width, 5);
        EXPECT_EQ(picture.pixels, before.pixels);
    }

    // A file with a .png name but text content fails just like a missing file, and the picture
    // keeps its 5x7 content.
    zt::write_text_file(dir / "junk.png", "this is not a picture");
    for (const QString& file : {qpath(dir / "junk.png"), qpath(dir / "missing.png")}) {
        SCOPED_TRACE(file.toStdString());
        zt::scripted_services ui;
        ui.answer_open(file);
        nes::picture_t picture = before;
        EXPECT_EQ(import_picture(picture, 24, 16), import_result::failed);
        EXPECT_EQ(picture.width, 5);
        EXPECT_EQ(picture.pixels, before.pixels);
    }
}

TEST(ExportPicture, EachFilterWritesItsFormatWithTheExtensionAlwaysAppended) {
    struct row {
        int filter;
        const char* typed;
        const char* written;
        const char* format;
        bool lossless;
    };
    // Filter indices 1 to 3 follow the order of the filter string: bmp, jpg, png. The extension is
    // appended even when it was already typed, so "a.png" becomes "a.png.png".
    const row rows[] = {
        {1, "b", "b.bmp", "bmp", true},
        {2, "j", "j.jpg", "jpeg", false},
        {3, "a.png", "a.png.png", "png", true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.written);
        zt::temp_dir dir;
        zt::scripted_services ui;
        ui.answer_save(qpath(dir / r.typed), r.filter);
        const nes::picture_t picture = pattern(24, 16);
        EXPECT_TRUE(export_picture(picture));
        ASSERT_EQ(ui.file_filters().size(), 1u);
        EXPECT_EQ(ui.file_filters().front(), QStringLiteral("位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||"));
        // The chooser is given no default suffix, so export_picture itself appends the extension.
        EXPECT_TRUE(ui.default_suffixes().front().isEmpty());

        EXPECT_FALSE(std::filesystem::exists(dir / r.typed)) << "written under the typed name";
        EXPECT_EQ(decoded_size(qpath(dir / r.written)), QSize(24, 16));
        // The format is the file's content, not only its name.
        EXPECT_EQ(QImageReader::imageFormat(qpath(dir / r.written)), QByteArray(r.format));
        // JPEG is lossy, so only bmp and png are read back and compared.
        if (r.lossless) {
            // What was written imports back unchanged.
            ui.answer_open(qpath(dir / r.written));
            nes::picture_t back;
            EXPECT_EQ(import_picture(back, 24, 16), import_result::imported);
            EXPECT_EQ(back.pixels, picture.pixels);
        }
    }
}

TEST(ExportPicture, AnExistingFinalFileIsReplacedOnlyAfterYes) {
    const QString question = QStringLiteral("文件已存在，是否覆盖?");
    for (const int answer : {framework::IDNO, framework::IDYES}) {
        SCOPED_TRACE(answer);
        zt::temp_dir dir;
        zt::write_text_file(dir / "a.png", "keep me");
        zt::scripted_services ui;
        ui.answer_save(qpath(dir / "a"), 3);
        ui.answer_yes_no(answer, question);
        // Declining the overwrite still returns true; only the existing file is kept.
        EXPECT_TRUE(export_picture(pattern(8, 8)));
        if (answer == framework::IDNO)
            EXPECT_EQ(zt::read_text_file(dir / "a.png"), "keep me");
        else
            EXPECT_EQ(decoded_size(qpath(dir / "a.png")), QSize(8, 8));
    }
}

TEST(ExportPicture, CancelWritesNothingAndAFailedWriteGivesFalse) {
    zt::temp_dir dir;
    {
        zt::scripted_services ui;
        ui.cancel_save();
        // Cancel counts as success and leaves the folder empty.
        EXPECT_TRUE(export_picture(pattern(8, 8)));
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
    {
        zt::scripted_services ui;
        // A missing folder makes the write fail, so false is returned and nothing is created.
        ui.answer_save(qpath(dir / "no such folder" / "a"), 3);
        EXPECT_FALSE(export_picture(pattern(8, 8)));
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
    {
        // An empty picture has nothing to write, so no chooser either.
        zt::scripted_services ui;
        // With no pixels, false comes back before any chooser is shown.
        EXPECT_FALSE(export_picture(nes::picture_t()));
    }
}

} // namespace
