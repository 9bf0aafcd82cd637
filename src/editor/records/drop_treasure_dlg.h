#pragma once

#include "framework/dialog.h"
#include "records/drop_school_table.h"
#include "records/goods_names.h"

namespace nes {
class rom_t;
class text_codec_t;
}

// The 32 drop schools: a list of schools and six item lists for the
// selected one, written on "应用".
class DropTreasureDlg : public framework::dialog {
public:
    static constexpr int template_number = 149;
    static constexpr int item_lists[6] = {1008, 1009, 1010, 1012, 1013, 1014};

    // Throws nes::image_error, before anything is shown, when the image is too short.
    DropTreasureDlg(nes::rom_t& image, const nes::text_codec_t& codec, const goods_map_t& goods,
                    QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const nes::drop_school_table_t& table() const { return table_; }

private:
    QString row_text(const nes::drop_school_table_t::school_t& school) const;
    void show_school(int school);
    void OnCbnSelchangeItem();

    const nes::text_codec_t& codec_;
    const goods_map_t& goods_;
    nes::drop_school_table_t table_;
};
