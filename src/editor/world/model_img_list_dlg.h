#pragma once
#include <cstdint>
#include <vector>

#include "framework/gallery_dlg.h"
#include "world/sprite_frames.h"

// The galleries of walking-sprite models: one item per band of 40 pixels,
// its number and its six frames, several items per scroll step on a wide
// window. The galleries only read.
class ModelImgListDlg : public framework::gallery_dlg {
public:
    static constexpr int band_height = 40;
    static constexpr int frame_pitch = 35;

    struct item_t {
        int number = 0;
        std::uint8_t palette_key = 0;
        nes::sprite_frames6_t frames{};
    };

    void OnSize(int width, int height) override;
    // Items per scroll step.
    int items_per_step() const { return step_; }
    const std::vector<item_t>& items() const { return items_; }

protected:
    using gallery_dlg::gallery_dlg;

    // Takes the items and starts at one item per step, position 0.
    void set_items(std::vector<item_t> items);
    virtual framework::four_colors item_colors(const item_t& item) const = 0;

    void paint(QPainter& p) override;
    nes::picture_t make_export() const override;

private:
    std::vector<item_t> items_;
    int step_ = 1;
};
