/*
 * Declares the item range dialog, which keeps a goods_range_t loaded from the image, lists the
 * caller's items in its combos and writes the range back on OK.
 */
#pragma once
#include <cstdint>
#include <map>

#include "framework/dialog.h"
#include "records/goods.h"
#include "records/goods_range.h"

namespace nes {
class rom_t;
class text_codec_t;
}

// The item id ranges: items carried several at a time, items that cannot be
// thrown away.
class GoodsOtherDlg : public framework::dialog {
public:
    static constexpr int template_number = 375;
    enum : int { IDC_MULTI_UPPER = 1008, IDC_MULTI_LOWER = 1009, IDC_KEEP_UPPER = 1010, IDC_KEEP_LOWER = 1011 };

    GoodsOtherDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                  const std::map<std::uint8_t, nes::goods_t>& goods, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    const nes::text_codec_t& codec_;
    // Held by reference; the caller's item map must outlive the dialog.
    const std::map<std::uint8_t, nes::goods_t>& goods_;
    nes::goods_range_t range_;
};
