#pragma once
#include <memory>

#include "framework/dialog.h"

namespace nes {
class goods_table_t;
class rom_t;
class shop_map_table_t;
class shop_table_t;
class text_codec_t;
}

// The 40 product sets, and which one each map's weapon shop (mode 0) or item
// shop (mode 1) sells from. Both kinds of shop share the sets.
class ShopProductsDlg : public framework::dialog {
public:
    static constexpr int template_number = 328;
    enum : int {
        IDC_SETS = 1002,
        IDC_MEMBERS = 1016,
        IDC_CANDIDATES = 1017,
        IDC_REMOVE = 1053,
        IDC_ADD = 1054,
        IDC_MAPS = 1018,
        IDC_SET_NUMBER = 1011,
        IDC_KIND = 1126,
    };

    ShopProductsDlg(nes::rom_t& image, const nes::text_codec_t& codec, int mode, QWidget* parent = nullptr);
    ~ShopProductsDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    QString item_text(int id) const;
    QString set_text(int set) const;
    void fill_set_items(int set);
    // After a set changed: its lists and its row show it, and apply repacks.
    void refresh_set(int set);
    void OnBnClickedRemove();
    void OnBnClickedAdd();
    void show_map(int map);
    void OnCbnSelchangeSetNumber();
    void write_map_row(int map);

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    int mode_;
    std::unique_ptr<nes::goods_table_t> goods_;
    std::unique_ptr<nes::shop_table_t> shops_;
    std::unique_ptr<nes::shop_map_table_t> maps_;
    // The sets are repacked only after one of them changed.
    bool sets_changed_ = false;
};
