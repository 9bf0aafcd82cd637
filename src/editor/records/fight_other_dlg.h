#pragma once

#include "framework/dialog.h"
#include "records/fight_other_table.h"

namespace nes {
class rom_t;
}

// Other battle settings: each chapter's story battles, the encounter steps,
// the wild enemies and the party positions enemies attack.
class FightOtherDlg : public framework::dialog {
public:
    static constexpr int template_number = 358;
    enum : int {
        IDC_TARGETS = 1002,
        IDC_CHAPTER = 1008,
        IDC_FIRST = 1009,
        IDC_STEP_INDEX = 1010,
        IDC_LAST = 1011,
        IDC_STEPS = 1012,
        IDC_WILD_INDEX = 1013,
        IDC_WILD_COUNT = 1014,
        IDC_CHANCE = 1015,
        IDC_RANDOMISE = 1053,
        IDC_HINT = 1133,
    };

    // Reads the tables; throws nes::image_error, before anything is shown,
    // when the image is too short for them.
    explicit FightOtherDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const nes::fight_other_table_t& table() const { return table_; }

private:
    void OnCbnSelchangeChapter();
    void OnCbnSelchangeBattle();
    void OnCbnSelchangeStepIndex();
    void OnCbnSelchangeSteps();
    void OnCbnSelchangeWildIndex();
    void OnCbnSelchangeWildCount();
    void OnCbnSelchangeChance();
    void OnBnClickedRandomise();
    void fill_targets();
    int code(int id) const;

    nes::rom_t& rom_;
    nes::fight_other_table_t table_;
};
