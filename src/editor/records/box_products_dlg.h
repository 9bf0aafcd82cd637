#pragma once
#include <cstdint>

#include "framework/dialog.h"
#include "records/box_goods_table.h"
#include "records/goods_names.h"
#include "world/treasure_map.h"

namespace framework {
class list_pair;
}

// The treasure chests: the maps that hold chests and each map's chests,
// repacked into the image on "应用".
class BoxProductsDlg : public framework::dialog {
public:
    static constexpr int template_number = 266;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the tables.
    BoxProductsDlg(const treasure_map_t& map, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // Enter presses the default button, "应用".
    void OnOK() override { OnBnClickedApply(); }

    const nes::box_goods_table_t& table() const { return table_; }

private:
    // The map chosen in 1068, -1 for none.
    int chosen_map() const;
    void refill_maps();
    void list_chests();
    void OnMapsChanged();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedShow();
    void OnBnClickedApply();
    void edit(int index);

    treasure_map_t map_;
    nes::box_goods_table_t table_;
    goods_map_t goods_;
    framework::list_pair* maps_ = nullptr;
    // The repacking save runs only after an edit, so an idle apply leaves
    // chests packed some other way as they are.
    bool changed_ = false;
};
