#include "text/font_default_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "core/config.h"
#include "framework/code_combo.h"
#include "text/pc_glyph_source.h"
#include "text/system_font.h"

namespace {

// The labels of the HZK16 styles, in style order; the last is the default file.
constexpr std::array<const char*, FontDefaultDlg::style_count> style_labels = {
    "宋体", "仿宋", "黑体", "楷体", "幼圆", "隶书", "粗体", "细体", "繁体", "默认"};

constexpr int styles_per_row = 5;

} // namespace

FontDefaultDlg::FontDefaultDlg(QWidget* parent) : dialog(IDD, QStringLiteral("字库默认字体"), parent) {
    auto* page = new QVBoxLayout(this);

    // The two sources sit in boxes of their own, so their radios need a group
    // to exclude each other; the style radios get theirs likewise.
    auto* sources = new QButtonGroup(this);
    auto* style_group = new QButtonGroup(this);

    auto* hzk_box = new QGroupBox(this);
    auto* hzk_layout = new QVBoxLayout(hzk_box);
    auto* hzk = add_radio(IDC_HZK, QStringLiteral("hzk字体"));
    sources->addButton(hzk);
    hzk_layout->addWidget(hzk);
    auto* style_grid = new QGridLayout;
    style_grid->setContentsMargins(20, 0, 0, 0);
    for (int i = 0; i < style_count; ++i) {
        styles_[i] = add_radio(IDC_STYLE_FIRST + i, QString::fromUtf8(style_labels[i]));
        style_group->addButton(styles_[i]);
        style_grid->addWidget(styles_[i], i / styles_per_row, i % styles_per_row);
    }
    hzk_layout->addLayout(style_grid);
    page->addWidget(hzk_box);

    auto* windows_box = new QGroupBox(this);
    auto* windows_layout = new QVBoxLayout(windows_box);
    auto* windows = add_radio(IDC_WINDOWS, QStringLiteral("windows字体"));
    sources->addButton(windows);
    windows_layout->addWidget(windows);
    fonts_ = add(IDC_WINDOWS_FONT, new QComboBox(this));
    fonts_->setMinimumContentsLength(20);
    fonts_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* font_row = new QHBoxLayout;
    font_row->setContentsMargins(20, 0, 0, 0);
    font_row->addWidget(fonts_, 1);
    windows_layout->addLayout(font_row);
    page->addWidget(windows_box);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("字体大小:"), this));
    size_ = add_combo(IDC_SIZE);
    size_->fill_numbers(nes::pc_glyph_source_t::min_font_size, nes::pc_glyph_source_t::max_font_size);
    bottom->addWidget(size_);
    bottom->addStretch(1);
    bottom->addWidget(add_button(framework::IDOK, QStringLiteral("确定")));
    page->addLayout(bottom);

    on_clicked(IDC_HZK, [this] { OnBnClickedHzk(); });
    on_clicked(IDC_WINDOWS, [this] { OnBnClickedWindows(); });
    on_picked(IDC_WINDOWS_FONT, [this] { OnCbnSelchangeWindowsFont(); });
}

bool FontDefaultDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto& source = nes::pc_glyph_source();
    // The handle ends with this function and writes the file back unchanged.
    nes::config_t cfg(source.base_folder());
    // Values that are absent, not numbers or out of range give the defaults.
    source.apply_settings(*cfg);

    item<QRadioButton>(source.use_hzk ? IDC_HZK : IDC_WINDOWS)->setChecked(true);
    enable_sources(source.use_hzk);
    styles_[static_cast<std::size_t>(source.hzk_style)]->setChecked(true);
    size_->select_code(source.font_size);

    fonts_->clear();
    for (const std::string& family : nes::list_gb2312_font_families()) fonts_->addItem(QString::fromStdString(family));
    // The stored name picks the first family it begins. With no name stored
    // nothing is selected and the system keeps choosing the font; a stored
    // family that is no longer installed stays the source's choice.
    fonts_->setCurrentIndex(-1);
    const std::string stored = cfg.get("windows_font");
    if (!stored.empty()) {
        const int found = fonts_->findText(QString::fromStdString(stored), Qt::MatchStartsWith);
        if (found >= 0) {
            fonts_->setCurrentIndex(found);
            source.face_name = fonts_->currentText().toStdString();
        }
    }
    return true;
}

void FontDefaultDlg::enable_sources(bool hzk) {
    for (QRadioButton* style : styles_) style->setEnabled(hzk);
    fonts_->setEnabled(!hzk);
}

void FontDefaultDlg::OnBnClickedHzk() {
    enable_sources(true);
    nes::pc_glyph_source().use_hzk = true;
}

void FontDefaultDlg::OnBnClickedWindows() {
    enable_sources(false);
    nes::pc_glyph_source().use_hzk = false;
}

void FontDefaultDlg::OnCbnSelchangeWindowsFont() {
    nes::pc_glyph_source().face_name = fonts_->currentText().toStdString();
}

void FontDefaultDlg::OnOK() {
    auto& source = nes::pc_glyph_source();
    {
        nes::config_t cfg(source.base_folder());
        cfg["is_hzk"] = std::string(item<QRadioButton>(IDC_HZK)->isChecked() ? "1" : "0");
        for (int i = 0; i < style_count; ++i) {
            if (!styles_[static_cast<std::size_t>(i)]->isChecked()) continue;
            source.hzk_style = i;
            cfg["hzk_font"] = std::to_string(i);
            break;
        }
        bool is_number = false;
        const int size = size_->currentText().toInt(&is_number);
        if (is_number) {
            source.font_size = static_cast<std::uint8_t>(size);
            cfg["font_size"] = std::to_string(size);
        }
        // Kept as shown, also while the system font is not the source.
        cfg["windows_font"] = fonts_->currentText().toStdString();
    }  // the settings file is written here
    EndDialog(framework::IDOK);
}
