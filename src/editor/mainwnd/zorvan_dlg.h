#pragma once
#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/document.h"
#include "core/list_search.h"
#include "records/critical_hero_list.h"
#include "framework/dialog.h"

class QStackedWidget;
class QTabBar;

namespace framework {
class report_list;
}

// The program's only top-level window: five category tabs over five lists,
// a search box, and menu 130 opening every editor.
class CZorvanDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 102,
        IDC_TAB = 1000,
        IDC_GENERAL_LIST = 1002,
        IDC_SEARCH = 1003,
        IDC_GOODS_LIST = 1016,
        IDC_TALK_LIST = 1017,
        IDC_PLOT_FIGHT_LIST = 1018,
        IDC_PLOT_LIST = 1020,
    };

    explicit CZorvanDlg(QWidget* parent = nullptr, std::filesystem::path config_folder = "config");
    ~CZorvanDlg() override;

    document_t& document() { return *document_; }
    framework::report_list* list(int tab) const { return lists_[static_cast<std::size_t>(tab)]; }
    int current_tab() const;
    const nes::list_search_t& search() const { return search_; }

    // File commands.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileExit();
    // Opens an image as the Open command does once a file was chosen.
    bool open_image(const QString& path);

    void OnTcnSelchangeTab();
    void OnEnChangeSearch();
    // F3 moves the keyboard to the list it selects in; a search started by
    // typing leaves it in the search box (`take_focus` false), or the next
    // key typed would go to the list's own type-ahead.
    void FindNext(bool take_focus = true);
    // The items tab: a number selects that row, text finds the next name.
    std::optional<std::uint32_t> FindNextGoods();
    // The dialogue tab: text only, walking on through the groups.
    std::optional<std::uint32_t> FindNextTalk();
    void SelectRow(framework::report_list* list, int row, bool take_focus = true);

    // Runs a command of menu 130 (the file commands excluded).
    void run_menu_command(int id);

    // The double-click openers of the five lists, given the row's key. Each
    // opens its editor once that editor is part of the program.
    void OnNMDblclkGeneralList(int key);
    void OnNMDblclkGoodsList(int key);
    void OnNMDblclkTalkList(int key);
    void OnNMDblclkPlotFightList(int key);
    void OnNMDblclkPlotList(int key);

    // The generals list, filled after every successful open; the other lists
    // fill when their tab is first shown.
    void FillGeneralList();
    void FillGoodsList();
    void FillTalkList();
    void FillPlotFightList();
    void FillPlotList();
    // A 24x24 thumbnail of a 48x48 portrait of pixel values 0-3.
    static QImage MakeThumbnail(const std::vector<std::uint8_t>& pixels, const QColor (&colors)[4]);
    // The thumbnail of general g's portrait in the portrait colours.
    QImage general_thumbnail(std::uint8_t g) const;

protected:
    bool OnInitDialog() override;
    void OnClose() override;

private:
    bool save_document();
    // Runs an opener or command body, showing what it throws; nothing opens then.
    void guarded(const std::function<void()>& body);
    void show_tab(int tab);
    void clear_lists();
    void fill_tab(int tab);
    void show_load_error();
    std::vector<std::string> general_names() const;
    // The row of general g; its name is marked "*" when `critical` holds it.
    QStringList general_row(std::uint8_t g, const nes::critical_hero_list_t& critical) const;
    std::vector<std::string> goods_names() const;
    QStringList goods_row(std::uint8_t id) const;
    // The decoded dialogue texts in key order (empty before the bank is read).
    std::vector<std::string> talk_texts() const;
    // The two cells of the dialogue row of `key`.
    QStringList talk_row(std::uint16_t key) const;

    std::unique_ptr<document_t> document_;
    QTabBar* tab_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<framework::report_list*> lists_;
    nes::list_search_t search_;
    std::vector<QPixmap> thumbnails_;
};
