#pragma once
#include <array>
#include <cstdint>

#include "framework/dialog.h"
#include "world/treasure_map.h"

namespace nes {
struct jump_t;
}

// Edits one jump in place: its start and destination picked on the map, and
// the direction (table 1 only). A pick is stored at once and stays after a
// cancel; the direction is stored by "应用".
class JumpInfoDlg : public framework::dialog {
public:
    static constexpr int template_number = 245;
    enum : int {
        IDC_EVENT = 1005,
        IDC_DEST_MAP = 1009,
        IDC_HAS_EVENT = 1035,
        IDC_PICK_START = 1053,
        IDC_PICK_DESTINATION = 1054,
        IDC_START = 1080,
        IDC_DESTINATION = 1081,
    };
    struct direction_button_t {
        int id;
        const char* caption;
        int value;  // -1: offered by no value ("下" would be the long form's nibble)
    };
    static constexpr std::array<direction_button_t, 8> direction_buttons{{
        {1072, "上", 0x00},
        {1073, "下", -1},
        {1074, "左", 0x40},
        {1075, "右", 0x60},
        {1076, "上（集中）", 0x80},
        {1077, "下（集中）", 0xA0},
        {1078, "左（集中）", 0xC0},
        {1079, "右（集中）", 0xE0},
    }};

    JumpInfoDlg(const treasure_map_t& map, std::uint8_t table, nes::jump_t& jump, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // Keeps the direction when no button is chosen and the destination map
    // when the list shows none; refuses a jump whose record would end its
    // table, storing nothing then.
    void OnOK() override;

private:
    void OnBnClickedPickStart();
    void OnBnClickedPickDestination();

    treasure_map_t map_;
    std::uint8_t table_;
    nes::jump_t& jump_;
};
