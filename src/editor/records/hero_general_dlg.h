#pragma once
#include <cstdint>

#include "framework/dialog.h"
#include "records/hero_fusion.h"

namespace nes {
class hero_table_t;
class rom_t;
class text_codec_t;
}

// Which generals may take part in a fusion, and at what level. Every change
// goes into the image at once; there is nothing to apply.
class HeroGeneralDlg : public framework::dialog {
public:
    static constexpr int template_number = 260;
    enum : int { IDC_HEROES = 1002, IDC_MATERIAL = 1014, IDC_RESULT = 1015, IDC_LEVEL = 1009 };
    enum : int { COL_MATERIAL = 2, COL_RESULT = 3, COL_LEVEL = 4 };

    HeroGeneralDlg(nes::rom_t& image, const nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                   QWidget* parent = nullptr);

    bool OnInitDialog() override;

private:
    void show_general(int general);
    // A click on one of the two boxes: list A for the material, B for the result.
    void OnBnClickedList(bool list_a);
    void OnCbnSelchangeLevel();
    // "Y" while the general is free to be used, "N" while the list bars it.
    static QString free_text(bool barred);

    const nes::text_codec_t& codec_;
    const nes::hero_table_t& heroes_;
    nes::hero_fusion_t fusion_;
};
