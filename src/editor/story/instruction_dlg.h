#pragma once
#include <functional>
#include <memory>

#include "framework/dialog.h"
#include "story/instruction.h"

class QLabel;

namespace nes {
class goods_table_t;
class hero_table_t;
class rom_t;
class text_codec_t;
} // namespace nes

// Builds the instruction list of a new event, one instruction per button.
// The list only grows. "应用" ends the dialog with IDOK once the list holds
// an instruction; a button that adds one is enabled only while its list has
// a choice.
class InstructionDlg : public framework::dialog {
public:
    static constexpr int template_number = 278;
    enum : int {
        IDC_GENERAL = 1008,
        IDC_MUSIC = 1009,
        IDC_FIGHT = 1010,
        IDC_GOODS = 1011,
        IDC_STATUS_GROUP = 1013,
        IDC_STATUS_LABEL = 1090,
        IDC_LIST = 1002,
        IDC_DISAPPEAR = 1053,
        IDC_LEAVE = 1054,
        IDC_MUSIC_CHANGE = 1055,
        IDC_TRIGGER = 1056,
        IDC_APPEAR = 1057,
        IDC_COLLECT = 1058,
        IDC_SET_STATUS = 1059,
        IDC_APPLY = 1069,
    };
    // The status check boxes, bit 80 first.
    static constexpr int status_checks[8] = {1014, 1035, 1022, 1023, 1024, 1025, 1026, 1027};

    InstructionDlg(nes::rom_t& image, nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                   QWidget* parent = nullptr);
    ~InstructionDlg() override;

    const nes::instruction_list_t& instructions() const { return instructions_; }

    // Fills the lists; the item table is read from the image here.
    bool OnInitDialog() override;

    void OnBnClickedSetFightStatus();
    // "应用" and Enter: refuses an empty list with a message and stays open.
    void OnOK() override;

private:
    // A new instruction of the kind with the combo's chosen code as operand.
    template <class kind_t>
    void AddChosen(int combo, const std::function<QString(int)>& text);
    template <class kind_t>
    void AddGeneralInstruction(const char* verb);
    void AddInstruction(nes::instruction_ptr instruction, const QString& text);
    void OnCbnSelchangeStatusGroup();
    void EnableAddButtons();
    QString general_name(int g) const;
    QString goods_name(int id) const;

    nes::rom_t& rom_;
    nes::text_codec_t& codec_;
    const nes::hero_table_t& heroes_;
    std::unique_ptr<nes::goods_table_t> goods_;
    nes::instruction_list_t instructions_;
};
