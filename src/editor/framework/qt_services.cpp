/*
 * Implements the services interface with Qt. Messages pick a critical or an information box by
 * their caption, and yes/no questions map to IDYES or IDNO. Both file choosers are non-native
 * QFileDialogs fed the program's filter string through to_qt_name_filters. They share run_chooser,
 * which reads back the path and the 1-based index of the chosen filter.
 */
#include "framework/qt_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "framework/dialog.h"
#include "framework/file_filter.h"

namespace framework {
namespace {

int chosen_filter_index(const QFileDialog& d, const QStringList& filters) {
    const qsizetype i = filters.indexOf(d.selectedNameFilter());
    // The index is 1-based to match the filter string's entries; a selected filter that is not in
    // the list counts as the first.
    return i < 0 ? 1 : static_cast<int>(i) + 1;
}

QString plain_suffix(QString s) {
    // Accept "nes", ".nes" and "*.nes" alike.
    while (s.startsWith(QLatin1Char('*')) || s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    return s;
}

} // namespace

void qt_services::message(QWidget* owner, const QString& text, const QString& caption) {
    if (is_error_caption(caption))
        QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
    else
        QMessageBox::information(owner, caption, text, QMessageBox::Ok);
}

int qt_services::ask_yes_no(QWidget* owner, const QString& text, const QString& caption) {
    const auto answer = QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}

namespace {

// Runs a chooser and reads back the file and filter the user settled on.
file_choice run_chooser(QFileDialog& d, const QStringList& filters) {
    file_choice choice;
    // A choice counts only when the dialog was accepted with at least one file; otherwise it is
    // returned as default-constructed.
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        choice.accepted = true;
        choice.path = d.selectedFiles().first();
        choice.filter_index = chosen_filter_index(d, filters);
    }
    return choice;
}

} // namespace

file_choice qt_services::open_file(QWidget* owner, const QString& filter) {
    const QStringList filters = to_qt_name_filters(filter);
    QFileDialog d(owner);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters(filters);
    return run_chooser(d, filters);
}

file_choice qt_services::save_file(QWidget* owner, const QString& filter, const QString& default_suffix) {
    const QStringList filters = to_qt_name_filters(filter);
    // The parsed entries are kept beside the Qt filters, and the lambda below matches a filter to
    // its entry by position in the two lists.
    const std::vector<file_filter_entry> entries = parse_file_filter(filter);
    QFileDialog d(owner);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters(filters);
    // Qt asks before an existing file is replaced (the overwrite prompt).
    d.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QString suffix = plain_suffix(default_suffix);
    d.setDefaultSuffix(suffix);
    // With an empty default suffix, as the picture export passes, the dialog gets no default
    // suffix and switching the filter changes nothing.
    if (!suffix.isEmpty()) {
        // Like the system's own chooser, a typed name without an extension
        // takes the extension of the file type chosen at that moment.
        QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, &filters, &entries, suffix](const QString& f) {
            const qsizetype i = filters.indexOf(f);
            QString s = i >= 0 && static_cast<std::size_t>(i) < entries.size()
                            ? first_suffix(entries[static_cast<std::size_t>(i)]) : QString();
            // A filter with no suffix of its own falls back to the caller's default suffix.
            d.setDefaultSuffix(s.isEmpty() ? suffix : s);
        });
    }
    return run_chooser(d, filters);
}

void qt_services::open_url(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

int qt_services::run_modal(dialog& d) {
    return d.run_modal_loop();
}

} // namespace framework
