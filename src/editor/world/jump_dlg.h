#pragma once
#include <cstdint>
#include <memory>

#include "framework/dialog.h"
#include "world/jump_table.h"
#include "world/treasure_map.h"

// Lists the jumps of one table by destination map, adds, edits and deletes
// them in its own jump table, and writes that table into the image on "应用".
class JumpDlg : public framework::dialog {
public:
    static constexpr int template_number = 240;
    enum : int {
        IDC_LIST = 1002,
        IDC_ADD = 1054,
        IDC_DELETE = 1055,
        IDC_APPLY = 1056,
        IDC_MAP = 1068,
        IDC_FREE = 1077,
    };
    // Shown when a table has no room for another jump.
    static constexpr const char* no_room = "空间不足，不能添加此跳转";
    // What a refused save shows; null when the table was (or would be) saved.
    static const char* refusal(nes::jump_table_t::save_result r);

    // Reads both tables from the image (nes::image_error when it is too short).
    JumpDlg(const treasure_map_t& map, int table, QWidget* parent = nullptr);
    ~JumpDlg() override;

    bool OnInitDialog() override;
    nes::jump_table_t& jumps() { return *jumps_; }

private:
    std::uint8_t chosen_map() const;
    void refresh();
    nes::jump_table_t::jump_ptr jump_at_row(int row) const;
    void OnDblclkList(int row);
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedApply();

    treasure_map_t map_;
    int table_;
    std::unique_ptr<nes::jump_table_t> jumps_;
};
