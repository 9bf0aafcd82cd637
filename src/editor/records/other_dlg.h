#pragma once
#include <optional>

#include "framework/dialog.h"
#include "records/adviser_patch.h"

namespace nes {
class rom_t;
}

// The one code option: whether advisers among the first five may go into battle.
class OtherDlg : public framework::dialog {
public:
    static constexpr int template_number = 372;
    enum : int { IDC_ADVISERS = 1014 };

    // The opener checks first that the image holds either pattern.
    explicit OtherDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    nes::adviser_patch_t patch_;
};
