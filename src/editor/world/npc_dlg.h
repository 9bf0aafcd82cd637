#pragma once
#include <cstdint>
#include <memory>

#include "framework/dialog.h"
#include "world/npc_editor_models.h"

namespace nes {
class npc_table_t;
}

// Lists the NPCs of one map at a time, adds, edits and deletes them in its
// own NPC table, and writes the table into the image on "应用".
class NPCDlg : public framework::dialog {
public:
    static constexpr int template_number = 193;
    enum : int {
        IDC_LIST = 1002,
        IDC_SHOW_MAP = 1053,
        IDC_ADD = 1054,
        IDC_DELETE = 1055,
        IDC_APPLY = 1056,
        IDC_MAP = 1069,
        IDC_FREE = 1073,
    };

    // Reads the table from the image (nes::image_error when it is too short).
    explicit NPCDlg(const npc_editor_models_t& models, QWidget* parent = nullptr);
    ~NPCDlg() override;

    bool OnInitDialog() override;
    nes::npc_table_t& table() { return *table_; }

private:
    std::uint8_t chosen_map() const;
    void fill_list();
    void show_free_slots();
    void OnDblclkList(int number);
    void OnBnClickedShowMap();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedApply();

    npc_editor_models_t models_;
    std::unique_ptr<nes::npc_table_t> table_;
};
