// The general editor's Apply. Every refusal is checked before anything is
// written, so a refused Apply leaves the record, the tile stores and the
// image as they were (but for glyphs that an encoding drew: codes once given
// are never taken back, so their font goes into the image at once).

// The skill lists name a member "slots", which Qt takes for a keyword: they
// come before any Qt header.
#include "records/hero_skill_lists.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/palette_store.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/name_failure.h"
#include "framework/nes_color_button.h"
#include "framework/services.h"
#include "records/attack_count_table.h"
#include "records/critical_hero_list.h"
#include "records/hero_ext_table.h"
#include "records/hero_info_dlg.h"
#include "records/hero_state_table.h"
#include "records/hero_table.h"
#include "records/portrait_table.h"
#include "res/strings.h"
#include "text/name_encoding.h"
#include "world/sprite_model_table.h"

namespace {

// The three skills the extended edition keeps in lists, by skill index.
struct listed_skill_t {
    std::size_t skill;
    nes::hero_skill_t list;
    const char* full;
};
constexpr std::array<listed_skill_t, 3> listed_skills{{
    {3, nes::hero_skill_t::evade, "设置'避'特性失败,已超过最大个数"},
    {5, nes::hero_skill_t::endure, "设置'耐'特性失败,已超过最大个数"},
    {10, nes::hero_skill_t::awaken, "设置'觉'特性失败,已超过最大个数"},
}};

// The texts follow the check box the user sees.
constexpr std::array<const char*, 3> ext_list_full = {
    "不可捕获武将数已超过127名，请重新设置",
    "不可下野武将数已超过127名，请重新设置",
    "不可离队武将数已超过127名，请重新设置",
};

QString cannot_join(std::uint8_t g) {
    return QString::fromUtf8(res::general_cannot_join_list).arg(QString::asprintf("%02X", g));
}

std::uint32_t packed(const framework::dialog& d, const std::array<int, 4>& ids) {
    std::array<int, 4> indices{};
    for (std::size_t i = 0; i < ids.size(); ++i) indices[i] = d.item<framework::nes_color_button>(ids[i])->index();
    return framework::pack_indices(indices);
}

// The item data of a combo, or `kept` while it shows no item or its
// placeholder (the stored value, which the user did not pick).
template <class T>
T picked_or(const framework::code_combo* combo, T kept) {
    const int code = combo->code();
    return code < 0 || combo->placeholder_selected() ? kept : static_cast<T>(code);
}

} // namespace

struct CHeroInfoDlg::names_t {
    nes::game_text_t name;
    nes::battle_name_t battle;
};

std::optional<CHeroInfoDlg::names_t> CHeroInfoDlg::encode_names() {
    names_t out{hero_.name, hero_.battle_name_bytes()};
    // A box left as the dialog filled it keeps the general's codes: decoding
    // shows some codes as digits and drops others, which encoding would lose.
    if (item<QLineEdit>(IDC_NAME)->text() != shown_name_) {
        const nes::talk_name_result_t result =
            nes::encode_talk_name(item<QLineEdit>(IDC_NAME)->text().toStdString(), t_.codec, t_.talk_font);
        if (result.drew_glyphs) nes::glyph_font_t::save(t_.rom, t_.talk_font, t_.talk_font.layout);
        if (framework::refuse_talk_name(this, result)) return std::nullopt;
        out.name = result.codes;
    }
    if (item<QLineEdit>(IDC_BATTLE_NAME)->text() != shown_battle_name_) {
        const nes::battle_name_result_t result =
            nes::encode_battle_name(item<QLineEdit>(IDC_BATTLE_NAME)->text().toStdString(), t_.codec, t_.battle_font);
        if (result.drew_glyphs) nes::glyph_font_t::save(t_.rom, t_.battle_font, t_.battle_font.layout);
        // A failure would zero the battle name: it stops Apply instead.
        if (framework::show_name_failure(this, result)) return std::nullopt;
        out.battle = result.bytes;
    }
    return out;
}

bool CHeroInfoDlg::records_fit(nes::game_text_t name) {
    if (!nes::hero_t::name_fits(name)) {
        framework::ui().message(this, QString::fromUtf8(res::hero_name_too_long));
        return false;
    }
    // Counted with the new record in place of the old one.
    std::swap(hero_.name, name);
    const bool bank_fits = t_.sprite_models.fits_behind(t_.heroes);
    std::swap(hero_.name, name);
    if (!bank_fits) {
        framework::ui().message(this, QString::fromUtf8(res::hero_records_do_not_fit));
        return false;
    }
    return true;
}

bool CHeroInfoDlg::imported_frames_fit() {
    for (std::size_t f = 0; f < frames_.size(); ++f) {
        if (!edits_.sprite_frame_imported(descriptor_[0], descriptor_[f + 1])) continue;
        const QString refusal = frame_refusal(f);
        if (refusal.isEmpty()) continue;
        framework::ui().message(this, refusal);
        return false;
    }
    return true;
}

bool CHeroInfoDlg::user_changed_skill(std::size_t skill) const {
    return item<QCheckBox>(skill_ids[skill])->isChecked() != hero_.skills[skill];
}

bool CHeroInfoDlg::lists_accept() {
    const nes::critical_hero_list_t critical(t_.rom);
    if (item<QCheckBox>(IDC_CRITICAL)->isChecked() && !critical.contains(number_)) {
        // The extended edition's list reads 0x00 as an empty slot.
        if (vexal_ && number_ == 0) {
            framework::ui().message(this, cannot_join(number_));
            return false;
        }
        if (critical.full()) {
            framework::ui().message(this, QStringLiteral("会心武将超过最大数"), QStringLiteral("会心武将"));
            return false;
        }
    }
    auto* state = combo(IDC_STATE);
    if (state->code() >= 0 && !state->placeholder_selected() && state->code() != state_) {
        nes::hero_state_table_t states(t_.rom);
        if (!states.set_state(number_, static_cast<std::uint8_t>(state->code()))) {
            const bool to_slot = state->code() == nes::hero_state_table_t::state_slot;
            framework::ui().message(
                this, QString::fromUtf8(to_slot ? res::hero_state_slots_full : res::hero_zero_state_fixed));
            return false;
        }
    }
    if (!vexal_) return true;
    for (const listed_skill_t& s : listed_skills) {
        if (!user_changed_skill(s.skill) || !item<QCheckBox>(skill_ids[s.skill])->isChecked()) continue;
        // A free slot holds 0, so general 0 can never join a list.
        if (number_ == 0) {
            framework::ui().message(this, cannot_join(number_));
            return false;
        }
        const bool has_room = t_.skill_lists.contains(s.list, number_) || t_.skill_lists.contains(s.list, 0);
        if (!has_room) {
            framework::ui().message(this, QString::fromUtf8(s.full), QStringLiteral("错误"));
            return false;
        }
    }
    return true;
}

void CHeroInfoDlg::OnBnClickedApply() {
    // 1. The numbers, with the range message.
    if (!UpdateData(true)) return;
    // 2. The names.
    std::optional<names_t> names = encode_names();
    if (!names) return;
    // 3. The room for the record; 4. the lists; 5. the imported frames.
    if (!records_fit(names->name) || !lists_accept() || !imported_frames_fit()) return;

    // Nothing refuses from here on.
    hero_.name = names->name;
    nes::glyph_font_t::save(t_.rom, t_.talk_font, t_.talk_font.layout);
    hero_.set_battle_name(names->battle);
    nes::glyph_font_t::save(t_.rom, t_.battle_font, t_.battle_font.layout);
    hero_.force = force_;
    hero_.intelligence = intelligence_;
    hero_.speed = speed_;
    hero_.palette = picked_or(combo(IDC_PALETTE), hero_.palette);
    hero_.weapon = picked_or(combo(IDC_WEAPON), hero_.weapon);
    hero_.terrain = picked_or(combo(IDC_TERRAIN), hero_.terrain);
    hero_.troop_school = picked_or(combo(IDC_TROOP_SCHOOL), hero_.troop_school);
    hero_.adviser_school = picked_or(combo(IDC_ADVISER), hero_.adviser_school);

    nes::critical_hero_list_t critical(t_.rom);
    const bool critical_wanted = item<QCheckBox>(IDC_CRITICAL)->isChecked();
    if (critical_wanted && !critical.contains(number_)) critical.add(number_);
    if (!critical_wanted && critical.contains(number_)) critical.remove(number_);

    hero_.chapter = chapter_;

    nes::hero_state_table_t states(t_.rom);
    auto* state = combo(IDC_STATE);
    if (state->code() >= 0 && !state->placeholder_selected() && state->code() != state_)
        states.set_state(number_, static_cast<std::uint8_t>(state->code()));
    states.save();

    // The portrait goes into the store only when it was imported, and then
    // only into the general's own strips, each under its own bank.
    hero_.strips = strips_;
    hero_.banks = shown_banks();
    if (portrait_imported_ && t_.portraits.set_image(hero_.strips, hero_.banks, portrait_)) t_.portraits.save();

    write_sprite();
    write_attack();
    write_figure();
    // The imported tiles, each where it is stored; the frames that were only
    // looked at write nothing.
    edits_.store();

    t_.palettes.set_sprite_palette(hero_.palette, packed(*this, sprite_color_ids));
    t_.palettes.set_portrait_colors(packed(*this, portrait_color_ids));

    if (vexal_) write_extended();
    EndDialog(IDOK);
}

void CHeroInfoDlg::write_sprite() {
    auto* sprite = combo(IDC_SPRITE);
    if (sprite->code() < 0 || sprite->placeholder_selected()) return;
    hero_.sprite = static_cast<std::uint8_t>(sprite->code());
    // Descriptor 0x90 has no bytes of its own: it is shown, never written.
    nes::write_sprite_descriptor(t_.rom, hero_.sprite, descriptor_);
}

void CHeroInfoDlg::write_attack() {
    const std::uint8_t attack = picked_or(combo(IDC_ATTACK), attack_byte_);
    if (attack != hero_.attack_ref.get()) hero_.attack_ref.set(attack);
}

void CHeroInfoDlg::write_figure() {
    const std::uint8_t death = picked_or(combo(IDC_DEATH), hero_.death_ref.get());
    if (death != hero_.death_ref.get()) hero_.death_ref.set(death);
    if (figure_number_ < 0 || static_cast<std::size_t>(figure_number_) >= nes::figure_table_t::figure_count) return;
    // The kind and the slots laid out from it change only when the user
    // picked a kind.
    if (kind_picked_)
        t_.rom.set_byte(nes::figure_table_t::kind_offset(static_cast<std::size_t>(figure_number_)), figure_.kind);
}

void CHeroInfoDlg::write_extended() {
    t_.attack_counts.set(number_, {physical_, stratagem_});

    // A full list, or general 0xFF that would read as a list's end, only
    // warns: that list stays as it is and Apply goes on.
    nes::hero_ext_table_t ext(t_.rom);
    for (std::size_t l = 0; l < ext_list_ids.size(); ++l) {
        const bool wanted = item<QCheckBox>(ext_list_ids[l])->isChecked();
        const bool member = ext.in_list(l, number_);
        if (wanted && !member) {
            if (number_ == nes::hero_ext_table_t::end_byte)
                framework::ui().message(this, cannot_join(number_));
            else if (!ext.add(l, number_))
                framework::ui().message(this, QString::fromUtf8(ext_list_full[l]));
        } else if (!wanted && member) {
            ext.remove(l, number_);
        }
    }
    ext.save();
    t_.attack_counts.save();

    for (const listed_skill_t& s : listed_skills) {
        if (!user_changed_skill(s.skill)) continue;
        if (item<QCheckBox>(skill_ids[s.skill])->isChecked())
            t_.skill_lists.add(s.list, number_);
        else
            t_.skill_lists.remove(s.list, number_);
    }
    for (std::size_t i = 0; i < skill_ids.size(); ++i) hero_.skills[i] = item<QCheckBox>(skill_ids[i])->isChecked();
}
