/*
 * Declares the read-only fusion lookup dialog, with its template and control numbers, the pick
 * handler and the name lookup. It also declares the state these use: references to the codec and
 * hero table, which must outlive the dialog, a fusion reader over the image, and the pairs map
 * that OnInitDialog fills.
 */
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "framework/dialog.h"
#include "records/hero_fusion.h"

namespace nes {
class hero_table_t;
class rom_t;
class text_codec_t;
}

// Which pairs of generals fuse into a chosen one. It only looks; nothing is
// written.
class HeroGeneralCalcDlg : public framework::dialog {
public:
    static constexpr int template_number = 262;
    enum : int { IDC_HERO = 1008, IDC_PAIRS = 1002 };

    HeroGeneralCalcDlg(nes::rom_t& image, const nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                       QWidget* parent = nullptr);

    bool OnInitDialog() override;

private:
    void OnCbnSelchangeHero();
    QString name_of(std::uint8_t general) const;

    const nes::text_codec_t& codec_;
    const nes::hero_table_t& heroes_;
    nes::hero_fusion_t fusion_;
    std::map<std::uint8_t, std::vector<nes::hero_fusion_t::pair_t>> pairs_;
};
