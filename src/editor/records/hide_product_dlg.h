#pragma once

#include "framework/dialog.h"
#include "records/goods_names.h"
#include "records/hidden_goods_table.h"
#include "world/treasure_map.h"

// The hidden treasures: a list of places with their items, written on "应用".
class HideProductDlg : public framework::dialog {
public:
    static constexpr int template_number = 336;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the tables.
    HideProductDlg(const treasure_map_t& map, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const nes::hidden_goods_table_t& table() const { return table_; }

private:
    void refill();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedShow();
    void edit(int index);

    treasure_map_t map_;
    nes::hidden_goods_table_t table_;
    goods_map_t goods_;
};
