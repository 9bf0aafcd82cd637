#pragma once
#include <QString>
#include <array>

#include "framework/dialog.h"

class QButtonGroup;
class QComboBox;

namespace framework {
class code_combo;
}

// Chooses where new characters get their glyphs: one of the HZK16 styles or
// an installed font covering Simplified Chinese, and the glyph size. The
// source and style radios and the font list act on the glyph source at once;
// OK also keeps the choice in the settings file.
class FontDefaultDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 288,
        IDC_SIZE = 1008,
        IDC_WINDOWS_FONT = 1009,
        IDC_STYLE_FIRST = 1072,  // 1072 + style, styles 0-9
        IDC_HZK = 1082,
        IDC_WINDOWS = 1083,
    };
    static constexpr int style_count = 10;

    explicit FontDefaultDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBnClickedHzk();
    void OnBnClickedWindows();
    void OnCbnSelchangeWindowsFont();
    // The style radios serve the HZK16 files, the font list the system font.
    void enable_sources(bool hzk);

    framework::code_combo* size_ = nullptr;
    QComboBox* fonts_ = nullptr;
    std::array<QRadioButton*, style_count> styles_{};
};
