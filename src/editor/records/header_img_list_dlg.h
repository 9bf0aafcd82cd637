#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "framework/gallery_dlg.h"

namespace nes {
class hero_t;
class palette_store_t;
class portrait_table_t;
class rom_t;
} // namespace nes

// Every general's portrait in a grid of 52 x 66 cells, drawn in display
// colours the user may change; the image is never written.
class HeaderImgListDlg : public framework::gallery_dlg {
public:
    static constexpr int cell_width = 52;
    static constexpr int cell_height = 66;

    HeaderImgListDlg(nes::rom_t& image, const std::map<std::uint8_t, nes::hero_t>& heroes,
                     const nes::portrait_table_t& portraits, const nes::palette_store_t& palettes,
                     QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    int columns() const { return columns_; }

protected:
    void paint(QPainter& p) override;
    nes::picture_t make_export() const override;

private:
    const std::map<std::uint8_t, nes::hero_t>& heroes_;
    const nes::portrait_table_t& portraits_;
    const nes::palette_store_t& palettes_;
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> rendered_;  // general -> portrait
    int columns_ = 1;
};
