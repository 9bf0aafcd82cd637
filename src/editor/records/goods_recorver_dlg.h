#pragma once
#include "framework/dialog.h"
#include "records/recovery_goods.h"

namespace nes {
class rom_t;
}

// What the recovery items restore and how often the breakable ones break.
class GoodsRecorverDlg : public framework::dialog {
public:
    static constexpr int template_number = 371;

    explicit GoodsRecorverDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    nes::rom_t& rom_;
    nes::recovery_goods_t goods_;
};
