/*
 * Implements the main window: a tab bar over a stack of five report lists, a search box beneath
 * them, and the menu that opens every editor. The constructor builds the tabs, pages and lists
 * from one table, and connects each list's double-click to its tab's opener. Opening an image
 * clears every list and fills only the generals list; each other list fills the first time its tab
 * is shown while an image is loaded. Menu commands and double-click openers run inside guarded,
 * which turns a thrown error into a message instead of an open dialog.
 */
#include "mainwnd/zorvan_dlg.h"

#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "core/ansi_text.h"
#include "core/name_tables.h"
#include "framework/colors.h"
#include "framework/paint_tiles.h"
#include "framework/report_list.h"
#include "mainwnd/main_commands.h"
#include "framework/list_text.h"
#include "mainwnd/main_menu.h"
#include "res/strings.h"

using framework::ui;
using framework::game_text;
using framework::qs;

namespace {

// This one filter is shared by the Open and Save As file dialogs.
constexpr const char* rom_filter = "ROM File(*.nes)|*.nes||";


// Describes one tab: the control id of its list, the tab title, and the list's columns with their
// widths.
struct tab_def {
    int list_id;
    const char* title;
    std::vector<framework::report_list::column> columns;
};

// The position of each entry is the tab index used throughout this file. fill_tab, FindNext and
// the constructor's openers array all assume generals at 0, items at 1, dialogue at 2, story
// battles at 3 and stratagems at 4.
const std::vector<tab_def>& tab_defs() {
    static const std::vector<tab_def> defs = {
        {CZorvanDlg::IDC_GENERAL_LIST, "武将",
         {{qs("序号"), 80}, {qs("名字"), 60}, {qs("武力"), 50}, {qs("智力"), 50}, {qs("速度"), 50},
          {qs("章节"), 50}, {qs("特技"), 150}}},
        {CZorvanDlg::IDC_GOODS_LIST, "道具",
         {{qs("序号"), 50}, {qs("名称"), 80}, {qs("类型"), 50}, {qs("威力"), 50}, {qs("价格"), 50}}},
        {CZorvanDlg::IDC_TALK_LIST, "对话", {{qs("序号"), 70}, {qs("内容"), 400}}},
        {CZorvanDlg::IDC_PLOT_FIGHT_LIST, "剧情战",
         {{qs("序号"), 50}, {qs("敌将"), 180}, {qs("地形"), 80}, {qs("奇袭"), 40}, {qs("限制策略"), 70},
          {qs("自动策略"), 70}}},
        {CZorvanDlg::IDC_PLOT_LIST, "计策",
         {{qs("序号"), 50}, {qs("名称"), 80}, {qs("类型"), 50}, {qs("等级"), 50}, {qs("SP"), 50},
          {qs("范围"), 50}, {qs("必定成功"), 80}}},
    };
    return defs;
}

} // namespace

CZorvanDlg::CZorvanDlg(QWidget* parent, std::filesystem::path config_folder)
    : dialog(IDD, QStringLiteral("Zorvan"), parent),
      document_(std::make_unique<document_t>(std::move(config_folder))) {
    setWindowIcon(QIcon(QStringLiteral(":/zorvan.png")));
    // Enter and Esc anywhere in the window neither close it nor press a button.
    set_enter_esc(framework::enter_esc::swallowed);

    auto* layout = new QVBoxLayout(this);
    tab_ = add(IDC_TAB, new QTabBar);
    pages_ = new QStackedWidget;
    // Tab i, page i and lists_[i] are added together in one step, so a single index addresses all
    // three.
    for (const auto& def : tab_defs()) {
        tab_->addTab(qs(def.title));
        auto* list = add_report(def.list_id);
        list->set_columns(def.columns);
        pages_->addWidget(list);
        lists_.push_back(list);
    }
    auto* search = add_edit(IDC_SEARCH);
    layout->addWidget(tab_);
    layout->addWidget(pages_, 1);
    layout->addWidget(search);
    resize(640, 560);

    using opener = void (CZorvanDlg::*)(int);
    // This array pairs with lists_ by index, so its order must match tab_defs entry for entry.
    const opener openers[] = {&CZorvanDlg::OnNMDblclkGeneralList, &CZorvanDlg::OnNMDblclkGoodsList,
                              &CZorvanDlg::OnNMDblclkTalkList, &CZorvanDlg::OnNMDblclkPlotFightList,
                              &CZorvanDlg::OnNMDblclkPlotList};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const opener open = openers[i];
        // Each connection captures its own member pointer by value. guarded then shows anything
        // the opener throws, and the list is left as it was.
        connect(lists_[i], &framework::report_list::row_double_clicked, this,
                [this, open](int key) { guarded([this, open, key] { (this->*open)(key); }); });
    }

    connect(tab_, &QTabBar::currentChanged, this, [this](int) { OnTcnSelchangeTab(); });
    connect(search, &QLineEdit::textChanged, this, [this](const QString&) { OnEnChangeSearch(); });
    add_shortcut(QKeySequence(Qt::Key_F3), [this] { FindNext(); });

    set_menu(main_menu());
    on_command(ID_FILE_OPEN, [this] { OnFileOpen(); });
    on_command(ID_FILE_SAVE, [this] { OnFileSave(); });
    on_command(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    on_command(ID_FILE_EXIT, [this] { OnFileExit(); });
    // Every menu command other than the four file commands goes through run_menu_command, which
    // looks its entry up again by id when it runs.
    for (const auto& c : main_commands()) {
        const int id = c.id;
        on_command(id, [this, id] { run_menu_command(id); });
    }
}

CZorvanDlg::~CZorvanDlg() = default;

bool CZorvanDlg::OnInitDialog() {
    dialog::OnInitDialog();
    {
        // The blocker stops this selection from calling OnTcnSelchangeTab, so the page is set
        // separately below.
        QSignalBlocker block(tab_);
        tab_->setCurrentIndex(0);
    }
    pages_->setCurrentIndex(0);
    return true;
}

int CZorvanDlg::current_tab() const { return tab_->currentIndex(); }

// ---------------------------------------------------------------- tabs

void CZorvanDlg::OnTcnSelchangeTab() {
    // Without an image the tab changes but the shown list stays as it was.
    if (!document_->has_image()) return;
    show_tab(current_tab());
}

void CZorvanDlg::show_tab(int tab) {
    pages_->setCurrentIndex(tab);
    // A list is filled only while it is empty, so coming back to a tab keeps its rows. A fill that
    // adds no rows is run again each time the tab is shown.
    if (lists_[static_cast<std::size_t>(tab)]->row_count() == 0) fill_tab(tab);
}

void CZorvanDlg::fill_tab(int tab) {
    // The generals list is filled at open; the others when first shown.
    switch (tab) {
    // Tab 0 has no case here: FillGeneralList already ran when the image was opened.
    case 1: FillGoodsList(); break;
    case 2: FillTalkList(); break;
    case 3: FillPlotFightList(); break;
    case 4: FillPlotList(); break;
    default: break;
    }
}

void CZorvanDlg::clear_lists() {
    // Clearing the thumbnails together with the rows drops the pixmaps that belonged to the
    // removed rows.
    for (auto* l : lists_) l->remove_all();
    thumbnails_.clear();
}

// ---------------------------------------------------------------- search

void CZorvanDlg::OnEnChangeSearch() {
    // When the box is emptied, the stored text becomes empty but the search position and the
    // current selection stay as they were.
    search_.text = item<QLineEdit>(IDC_SEARCH)->text().toStdString();
    if (search_.text.empty()) return;
    // Each edit restarts the search from the first row. Focus stays in the search box so that
    // typing can go on.
    search_.position = 0;
    FindNext(false);
}

void CZorvanDlg::FindNext(bool take_focus) {
    if (!document_->has_image()) return;
    const int tab = current_tab();
    auto* list = lists_[static_cast<std::size_t>(tab)];
    std::optional<std::uint32_t> row;
    switch (tab) {
    // Tab 0 searches the decoded general names, and tab 3 uses the search state's number lookup.
    // Tab 4 is never searched.
    case 0: row = search_.find_next_entry(general_names()); break;
    case 1: row = FindNextGoods(); break;
    case 2: row = FindNextTalk(); break;
    case 3: row = search_.find_next_number(); break;
    default: return;  // the tab's model is not there
    }
    // When nothing matches, the selection and focus stay as they were.
    if (row) SelectRow(list, static_cast<int>(*row), take_focus);
}

void CZorvanDlg::SelectRow(framework::report_list* list, int row, bool take_focus) {
    list->select_row(row, take_focus);
}

// ---------------------------------------------------------------- files

void CZorvanDlg::OnFileOpen() {
    auto choice = ui().open_file(this, qs(rom_filter));
    if (!choice.accepted) return;
    open_image(choice.path);
}

bool CZorvanDlg::open_image(const QString& path) {
    const std::filesystem::path file(path.toStdString());
    // vexal becomes 1 only when the file is larger than the plain size limit and the user answers
    // Yes. If the size cannot be read, ec is set, the question is never asked and the file loads
    // as plain.
    int vexal = 0;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > nes::rom_t::plain_size_limit &&
        ui().ask_yes_no(this, qs("是否为Vexal系列"), QStringLiteral("Zorvan")) == framework::IDYES)
        vexal = 1;
    // On a failed load, the title, the lists and the tab are left as they were before.
    if (!document_->load(file, vexal)) {
        show_load_error();
        return false;
    }
    // The title names the file only once it is open, so it never names a
    // file other than the one Save would write.
    setWindowTitle(QString::fromStdString(file.filename().string()));
    // The lists are cleared so that each one refills from the new image the next time its tab is
    // shown. The tab reset is blocked so that tab 0 is not filled twice.
    clear_lists();
    {
        QSignalBlocker block(tab_);
        tab_->setCurrentIndex(0);
    }
    pages_->setCurrentIndex(0);
    FillGeneralList();
    return true;
}

void CZorvanDlg::show_load_error() {
    // A too-short image gets the fixed resource text; any other failure shows the document's last
    // error text.
    const QString text = document_->last_failure() == document_t::load_failure::image_too_short
                             ? qs(res::image_too_short)
                             : QString::fromStdString(document_->last_error());
    ui().message(nullptr, text, framework::services::error_caption());
}

bool CZorvanDlg::save_document() {
    // This returns true only for a full save, so OnClose closes the window only after a save that
    // succeeded.
    switch (document_->save()) {
    case document_t::save_result::saved: ui().message(this, qs("保存成功")); return true;
    case document_t::save_result::image_failed: ui().message(this, qs("保存失败")); return false;
    case document_t::save_result::tables_failed:
        ui().message(this, QString::fromStdString(document_->last_error()), framework::services::error_caption());
        return false;
    }
    // This is reached only by a value outside the three named results, and such a value counts as
    // a failed save.
    return false;
}

void CZorvanDlg::OnFileSave() {
    if (!document_->has_image()) return;
    save_document();
}

void CZorvanDlg::OnFileSaveAs() {
    if (!document_->has_image()) return;
    // Unlike Save, Save As writes to the path the user chose. It reports each of the three results
    // with the same messages, but does not return the outcome.
    auto choice = ui().save_file(nullptr, qs(rom_filter), QStringLiteral("nes"));
    if (!choice.accepted) return;
    switch (document_->save_as(std::filesystem::path(choice.path.toStdString()))) {
    case document_t::save_result::saved: ui().message(this, qs("保存成功")); break;
    case document_t::save_result::image_failed: ui().message(this, qs("保存失败")); break;
    case document_t::save_result::tables_failed:
        ui().message(this, QString::fromStdString(document_->last_error()), framework::services::error_caption());
        break;
    }
}

void CZorvanDlg::OnFileExit() {
    // OnClose runs on a later turn of the event loop, after this menu command's handler has
    // returned.
    QTimer::singleShot(0, this, [this] { OnClose(); });
}

void CZorvanDlg::OnClose() {
    // The question is asked only when an image is loaded and has changed. Answering No closes the
    // window without saving.
    if (document_->has_image() && !document_->is_unchanged()) {
        if (ui().ask_yes_no(this, qs("已有修改，是否保存?")) == framework::IDYES) {
            // A save that fails keeps the window open, so nothing is lost.
            if (!save_document()) return;
        }
    }
    // This point is reached after a successful save, after a No answer, or when there was nothing
    // to save.
    EndDialog(framework::IDCANCEL);
}

// ---------------------------------------------------------------- commands

void CZorvanDlg::run_menu_command(int id) {
    // The checks run in order: an unknown id, then a command that needs an image when none is
    // loaded, then the edition refusal. Each of them ends the command silently, except the
    // refusal, which shows its text.
    const main_command_t* command = find_main_command(id);
    if (!command) return;
    if (command->needs_image && !document_->has_image()) return;
    if (command->vexal_refusal && !document_->rom->is_vexal()) {
        ui().message(this, qs(command->vexal_refusal));
        return;
    }
    // A command entry without an opener does nothing.
    if (!command->open) return;
    guarded([this, command] { command->open(*this); });
}

void CZorvanDlg::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const nes::image_error&) {
        ui().message(this, qs(res::image_too_short));
    } catch (const std::exception& e) {
        ui().message(this, QString::fromStdString(e.what()));
    }
}

// Each list's fill and double-click opener live beside their tab, in
// zorvan_dlg_<tab>.cpp.

// ---------------------------------------------------------------- generals

std::vector<std::string> CZorvanDlg::general_names() const {
    std::vector<std::string> names;
    // Before the general records are read this returns an empty vector, so a search on tab 0 finds
    // nothing.
    if (!document_->heroes) return names;
    for (const auto& [g, hero] : *document_->heroes) names.push_back(document_->text_codec->decode(hero.name));
    return names;
}

QStringList CZorvanDlg::general_row(std::uint8_t g, const nes::critical_hero_list_t& critical) const {
    const nes::hero_t& hero = (*document_->heroes)[g];
    QString name = game_text(*document_->text_codec, hero.name);
    // A general contained in `critical` is marked with a trailing "*" on its name.
    if (critical.contains(g)) name += QLatin1Char('*');
    // The key is shown as two upper-case hex digits; for example, general 26 appears as 1A.
    return {QString::asprintf("%02X", g),
            name,
            QString::number(hero.force),
            QString::number(hero.intelligence),
            QString::number(hero.speed),
            QString::number(hero.chapter),
            QString::fromStdString(nes::format_skills(hero.skills))};
}

void CZorvanDlg::FillGeneralList() {
    auto* list = lists_[0];
    list->remove_all();
    thumbnails_.clear();
    // Without general records the list stays empty, and every other tab also waits for its own
    // fill.
    if (!document_->heroes) return;
    // Reading the list installs its routine into a plain image that lacks it.
    const nes::critical_hero_list_t critical(*document_->rom);
    for (const auto& [g, hero] : *document_->heroes) {
        const int row = list->add_row(g, general_row(g, critical));
        // Rows are still added when there is no portrait table; they simply have no icon.
        if (!document_->portraits) continue;
        const QImage thumbnail = general_thumbnail(g);
        list->set_row_icon(row, thumbnail);
        // Each pixmap is kept in thumbnails_ until the lists are next cleared or refilled.
        thumbnails_.push_back(QPixmap::fromImage(thumbnail));
    }
}

QImage CZorvanDlg::general_thumbnail(std::uint8_t g) const {
    const nes::hero_t& hero = (*document_->heroes)[g];
    // When no palettes have been read, 0 is used as the packed colour indices.
    const std::uint32_t indices = document_->palettes ? document_->palettes->portrait_colors : 0;
    const framework::four_colors four = framework::packed_index_colors(indices);
    QColor colors[4];
    for (int i = 0; i < 4; ++i) colors[i] = framework::to_qcolor(four[i]);
    // The portrait is rendered from the general's strips and banks, then drawn in the four colours
    // chosen above.
    return MakeThumbnail(document_->portraits->render(hero.strips, hero.banks), colors);
}

QImage CZorvanDlg::MakeThumbnail(const std::vector<std::uint8_t>& pixels, const QColor (&colors)[4]) {
    // The 48x48 portrait is drawn with pixel values 0 to 3 mapped to the four colours. It is then
    // smoothly scaled to 24x24, half its size on each axis, and converted to ARGB32.
    QImage big(48, 48, QImage::Format_RGB32);
    big.fill(Qt::black);
    framework::put_values(big, pixels, 48, 0, 0, {colors[0].rgb(), colors[1].rgb(), colors[2].rgb(), colors[3].rgb()});
    // The source is opaque, so the scaled picture stands on opaque black.
    return big.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}
