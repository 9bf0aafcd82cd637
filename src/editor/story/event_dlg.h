#pragma once
#include "framework/dialog.h"

namespace nes {
class event_table_t;
class hero_table_t;
class rom_t;
class text_codec_t;
} // namespace nes

// Lists the events of the image and adds new ones. It has no OK or Cancel:
// every confirmed add is written into the image at once.
class EventDlg : public framework::dialog {
public:
    static constexpr int template_number = 276;
    enum : int { IDC_LIST = 1002, IDC_ADD = 1053, IDC_REMOVE = 1054 };

    EventDlg(nes::rom_t& image, nes::text_codec_t& codec, const nes::hero_table_t& heroes,
             QWidget* parent = nullptr);

    // Reads the events; an image too short for the event regions or the item
    // table the instruction dialog reads throws nes::image_error from here,
    // before anything is shown.
    bool OnInitDialog() override;

    void FillEventList(const nes::event_table_t& table);
    void OnBnClickedAdd();

private:
    nes::rom_t& rom_;
    nes::text_codec_t& codec_;
    const nes::hero_table_t& heroes_;
};
