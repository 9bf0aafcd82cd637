/*
 * Tests the services through which the framework shows message boxes, yes/no questions, file
 * choosers, URLs and menus. framework::ui() returns the installed services; zt::scripted_services
 * installs itself for its lifetime and answers from a script; framework::qt_services shows real Qt
 * dialogs. The scripted services queue expected messages and answers and record what was shown.
 * They report a non-fatal gtest failure for anything unexpected and for any expectation still
 * unmet. Tests of the real dialogs act on them from a zero-delay timer that fires inside their
 * modal loop.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "framework/file_filter.h"
#include "framework/qt_services.h"
#include "framework/qt_translation.h"
#include "framework/services.h"
#include "scripted_services.h"

using framework::ui;

// Queued entries are used in order. A question text given to answer_yes_no has to match; the
// answer given without text answers the next question.
TEST(framework_services, scripted_services_record_and_answer_from_the_script) {
    zt::scripted_services script;
    script.expect_message(QStringLiteral("保存成功"));
    script.expect_message(QStringLiteral("cannot"), QStringLiteral("严重错误"));
    script.answer_yes_no(framework::IDNO, QStringLiteral("已有修改，是否保存?"));
    script.answer_yes_no(framework::IDYES);
    // cancel_save makes the next save chooser return not accepted. The 3 given to answer_save is
    // the 1-based filter index handed back to the caller.
    script.answer_open(QStringLiteral("/tmp/a.nes"));
    script.cancel_save();
    script.answer_save(QStringLiteral("/tmp/b.png"), 3);

    ui().message(nullptr, QStringLiteral("保存成功"));
    ui().message(nullptr, QStringLiteral("cannot"), QStringLiteral("严重错误"));
    EXPECT_EQ(ui().ask_yes_no(nullptr, QStringLiteral("已有修改，是否保存?")), framework::IDNO);
    EXPECT_EQ(ui().ask_yes_no(nullptr, QStringLiteral("是否为Vexal系列"), QStringLiteral("Zorvan")), framework::IDYES);
    // Filters are written as description|pattern pairs ending in "||".
    const auto open = ui().open_file(nullptr, QStringLiteral("ROM File(*.nes)|*.nes||"));
    EXPECT_TRUE(open.accepted);
    EXPECT_EQ(open.path, QStringLiteral("/tmp/a.nes"));
    EXPECT_FALSE(ui().save_file(nullptr, QStringLiteral("ROM File(*.nes)|*.nes||"), QStringLiteral("nes")).accepted);
    const auto save = ui().save_file(nullptr, QStringLiteral("位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||"),
                                     QStringLiteral("bmp"));
    EXPECT_EQ(save.filter_index, 3);
    ui().open_url(QStringLiteral("https://example.org/"));

    // Four entries: two messages and two yes/no questions. File choosers and URLs are recorded
    // separately.
    ASSERT_EQ(script.messages().size(), 4u);
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Zorvan"));  // the application title
    EXPECT_EQ(script.messages()[1].caption, QStringLiteral("严重错误"));
    EXPECT_EQ(script.messages()[2].kind, zt::scripted_services::buttons::yes_no);
    EXPECT_EQ(script.default_suffixes().back(), QStringLiteral("bmp"));
    EXPECT_EQ(script.opened_urls(), std::vector<QString>{QStringLiteral("https://example.org/")});
}

// Each block has its own script, so its failure is reported within the block that
// EXPECT_NONFATAL_FAILURE watches.
TEST(framework_services, scripted_services_fail_the_test_on_what_the_script_did_not_expect) {
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services script;
            ui().message(nullptr, QStringLiteral("保存失败"));
        },
        "unexpected message box: \"保存失败\"");
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services script;
            ui().ask_yes_no(nullptr, QStringLiteral("是否为Vexal系列"));
        },
        "unexpected Yes/No question");
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services script;
            ui().open_file(nullptr, QStringLiteral("ROM File(*.nes)|*.nes||"));
        },
        "unexpected open-file dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services script;
            script.expect_message(QStringLiteral("保存成功"));
        },
        "expected message never shown: 保存成功");
    // Showing a different text while a message is expected is a failure of its own.
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services script;
            script.expect_message(QStringLiteral("保存成功"));
            ui().message(nullptr, QStringLiteral("保存失败"));
        },
        "another text than expected");
}

// Installations nest like a stack: leaving a scope brings back the services in force before it.
// install_services returns the services it replaces, and installing null brings back the Qt ones.
TEST(framework_services, the_installer_restores_the_previous_services) {
    framework::services* before = &ui();
    {
        zt::scripted_services outer;
        {
            zt::scripted_services inner;
            EXPECT_EQ(&ui(), &inner);
        }
        EXPECT_EQ(&ui(), &outer);
    }
    EXPECT_EQ(&ui(), before);
    // With nothing installed the program's own Qt services are in force.
    framework::services* saved = framework::install_services(nullptr);
    EXPECT_NE(dynamic_cast<framework::qt_services*>(&ui()), nullptr);
    framework::install_services(saved);
}

// The default services of this test program fail on a message rather than opening a box that would
// block the run.
TEST(framework_services, a_test_that_forgot_its_script_fails_instead_of_waiting) {
    EXPECT_NONFATAL_FAILURE(ui().message(nullptr, QStringLiteral("保存成功")), "unexpected message box");
}

// Each description|pattern pair becomes "description (patterns)", with semicolons turned into
// spaces; the first case keeps its description unchanged. first_suffix takes the extension of an
// entry's first pattern and is empty for *.*.
TEST(framework_services, filters_translate_to_qt_name_filters) {
    EXPECT_EQ(framework::to_qt_name_filters(QStringLiteral("ROM File(*.nes)|*.nes||")),
              QStringList{QStringLiteral("ROM File(*.nes)")});
    EXPECT_EQ(framework::to_qt_name_filters(QStringLiteral("位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||")),
              (QStringList{QStringLiteral("位图文件 (*.bmp)"), QStringLiteral("JPEG 图像文件 (*.jpg)"),
                           QStringLiteral("PNG 图像文件 (*.png)")}));
    EXPECT_EQ(framework::to_qt_name_filters(QStringLiteral("Pictures|*.bmp;*.png|All|*.*||")),
              (QStringList{QStringLiteral("Pictures (*.bmp *.png)"), QStringLiteral("All (*.*)")}));
    const auto entries = framework::parse_file_filter(QStringLiteral("位图文件|*.bmp|PNG 图像文件|*.png||"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(framework::first_suffix(entries[1]), QStringLiteral("png"));
    EXPECT_EQ(framework::first_suffix({QStringLiteral("All"), QStringLiteral("*.*")}), QString());
}

// The real save chooser, driven from inside its own modal loop: a typed name
// without an extension gets the suffix of the chosen type, and the index of
// that type comes back 1-based.
TEST(framework_services, qt_save_chooser_appends_the_suffix_and_reports_the_filter_index) {
    framework::qt_services real;
    const QString dir = QDir::tempPath();
    QTimer::singleShot(0, [dir] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setDirectory(dir);
        // Choose the type as the user does, in the dialog's type list.
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(2);
        // setCurrentIndex by itself does not emit the activation signals, so the ones a user's
        // choice would bring are emitted by hand.
        emit types->activated(2);
        emit types->textActivated(types->itemText(2));
        d->selectFile(QStringLiteral("zorvan_suffix_test"));
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto c = real.save_file(nullptr, QStringLiteral("位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||"),
                                  QStringLiteral("bmp"));
    EXPECT_TRUE(c.accepted);
    // The third type, PNG, gives index 3 and the png suffix on the name typed without one.
    EXPECT_EQ(c.filter_index, 3);
    EXPECT_EQ(QFileInfo(c.path).fileName(), QStringLiteral("zorvan_suffix_test.png"));
}

namespace {

// Runs a real message box of the Qt services and reads its icon and button
// text before closing it.
struct shown_box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString ok_text;
};

// The timer fires inside the box's modal run, finds the visible message box among the top-level
// widgets, records its icon and OK text, and accepts it. seen is captured by reference and read
// after message returns.
shown_box show_real_box(const QString& caption) {
    shown_box seen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            seen.icon = box->icon();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) seen.ok_text = ok->text();
            box->accept();
        }
    });
    framework::qt_services real;
    real.message(nullptr, QStringLiteral("text"), caption);
    return seen;
}

} // namespace

// Error captions, Chinese or English, get the critical icon; the application caption gets the
// information icon.
TEST(framework_services, error_boxes_show_the_error_icon) {
    EXPECT_EQ(show_real_box(QStringLiteral("严重错误")).icon, QMessageBox::Critical);
    EXPECT_EQ(show_real_box(QStringLiteral("error")).icon, QMessageBox::Critical);
    EXPECT_EQ(show_real_box(QStringLiteral("Zorvan")).icon, QMessageBox::Information);
}

// Qt's own buttons and choosers speak Chinese once its translation is in.
TEST(framework_services, qt_translation_makes_the_standard_buttons_chinese) {
    const QString english = show_real_box(QStringLiteral("Zorvan")).ok_text;
    {
        // The returned object keeps Qt's translation installed for as long as it lives. The ASSERT
        // stops the test if the translation file cannot be loaded.
        auto translation = framework::install_qt_translation();
        ASSERT_NE(translation, nullptr) << "qtbase_zh_CN is missing (scripts/setup installs qt6-translations-l10n)";
        const QString chinese = show_real_box(QStringLiteral("Zorvan")).ok_text;
        EXPECT_NE(chinese, english);
        EXPECT_TRUE(chinese.contains(QChar(0x786E))) << chinese.toStdString();  // 确 of 确定
        EXPECT_NE(QFileDialog::tr("&Open"), QStringLiteral("&Open"));
    }
    EXPECT_EQ(show_real_box(QStringLiteral("Zorvan")).ok_text, english);  // gone with the object
}
