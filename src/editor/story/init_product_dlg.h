#pragma once
#include <memory>

#include "framework/dialog.h"
#include "records/goods_names.h"
#include "story/init_goods_table.h"

namespace nes {
class rom_t;
class text_codec_t;
}

// The seven starting item sets. Every change of an item or a count takes
// the shown row from the controls at once; only "应用" (1053) saves, and
// Enter closes the dialog without saving.
class InitProductDlg : public framework::dialog {
public:
    static constexpr int template_number = 179;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the item sets or the item table.
    InitProductDlg(nes::rom_t& image, nes::text_codec_t& codec, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const nes::init_goods_table_t& table() const { return *table_; }

private:
    void show_set(int row);
    void take_row();
    void OnApply();
    QString row_text(const nes::init_goods_table_t::row_t& pairs) const;

    nes::text_codec_t& codec_;
    std::unique_ptr<nes::init_goods_table_t> table_;
    goods_map_t goods_;
    int current_ = 0;
};
