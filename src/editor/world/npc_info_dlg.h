#pragma once
#include <array>
#include <cstdint>

#include "framework/dialog.h"
#include "world/npc_editor_models.h"

namespace nes {
struct npc_t;
}

// Edits one NPC in place: role, flags, talk numbers, movement and place,
// with a preview of its walking sprite. "是否武将", a picked place and the
// talk numbers after a talk edit are stored at once and stay after a
// cancel; everything else is stored by "应用". A talk edit writes the
// dialogue bank itself.
class NPCInfoDlg : public framework::dialog {
public:
    static constexpr int template_number = 239;
    enum : int {
        IDC_TALK1_TEXT = 1003,
        IDC_TALK2_TEXT = 1004,
        IDC_EVENT = 1005,
        IDC_ROLE = 1008,
        IDC_TALK_GROUP = 1009,
        IDC_TALK1 = 1010,
        IDC_TALK2 = 1011,
        IDC_FLAT = 1014,
        IDC_IS_GENERAL = 1015,
        IDC_IMAGE_COPY = 1017,
        IDC_HAS_EVENT = 1035,
        IDC_PICK = 1053,
        IDC_COORD = 1067,
        IDC_EDIT_TALK1 = 1069,
        IDC_EDIT_TALK2 = 1070,
        IDC_PREVIEW = 1071,
    };
    // The movement radios, kind 0x0 first; kind 0xF has none.
    static constexpr std::array<int, 15> movement_ids{1086, 1087, 1088, 1072, 1073, 1074, 1075, 1076,
                                                      1077, 1078, 1079, 1080, 1081, 1082, 1083};

    // `map` is the map the caller shows: the pick opens on it and marks the
    // NPC there.
    NPCInfoDlg(const npc_editor_models_t& models, nes::npc_t& npc, std::uint8_t map, QWidget* parent = nullptr);
    ~NPCInfoDlg() override;

    bool OnInitDialog() override;
    // Refuses a villager whose record would end its list; stores nothing then.
    void OnOK() override;

private:
    void fill_roles();
    void show_talks();
    void OnBnClickedIsGeneral();
    void OnBnClickedPick();
    // Opens the dialogue-text editor on the text that the group and the
    // number combo `number_id` name.
    void OnBnClickedEditTalk(int number_id);
    int preview_role() const;

    npc_editor_models_t models_;
    nes::npc_t& npc_;
    std::uint8_t map_;
};
