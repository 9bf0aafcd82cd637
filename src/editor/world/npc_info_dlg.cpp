/*
 * Builds and runs the modal editor for one NPC record held by reference. The constructor lays out
 * the widgets and connects each control to a handler. OnInitDialog then loads the record into the
 * controls, keeping raw values that no combo entry offers. The general check, a picked coordinate
 * and the talk numbers after a talk edit are written to the record at once. OnOK copies the
 * record, overlays the other controls on the copy, refuses a villager whose record would end its
 * list, and only then writes it back.
 */
#include "world/npc_info_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ansi_text.h"
#include "framework/code_combo.h"
#include "framework/paint_area.h"
#include "records/hero_table.h"
#include "res/strings.h"
#include "text/talk_dlg.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"
#include "world/map_pick.h"
#include "world/npc.h"
#include "world/npc_sprite.h"
#include "world/npc_texts.h"

namespace {

// Indexed by movement kind, so caption k labels radio movement_ids[k]; the constructor lays them
// out five to a row.
constexpr std::array<const char*, 15> movement_captions{
    "自由1",   "自由2",   "原地踏步", "自由3",    "背面不动", "正面不动",   "左面不动",     "右面不动",
    "背向踏步", "正向踏步", "左向踏步", "右向踏步", "役、训练所", "宿、编所", "武器、道具屋",
};
// The villager roles offered (models beyond stay as they are when shown).
constexpr int last_villager_role = 0x66;

} // namespace

NPCInfoDlg::NPCInfoDlg(const npc_editor_models_t& models, nes::npc_t& npc, std::uint8_t map, QWidget* parent)
    : dialog(template_number, QStringLiteral("NPC信息"), parent), models_(models), npc_(npc), map_(map) {
    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    grid->addWidget(label("角色："), 0, 0);
    grid->addWidget(add_combo(IDC_ROLE), 0, 1);
    grid->addWidget(add_check(IDC_IS_GENERAL, QStringLiteral("是否武将")), 0, 2);
    grid->addWidget(add_check(IDC_FLAT, QStringLiteral("是否平倒")), 0, 3);
    grid->addWidget(add_check(IDC_IMAGE_COPY, QStringLiteral("图像拷贝")), 0, 4);
    // The width is 10 + 20 * 6 = 130, which holds the six frames that paint_npc_preview draws 20
    // pixels apart after a 10-pixel margin; a 16-pixel frame drawn 5 down ends at 21, inside the
    // height of 26.
    auto* preview = add_paint_area(IDC_PREVIEW, QSize(10 + 20 * 6, 26));
    // The role comes from the combo's current selection, so a newly picked role is shown before
    // "应用" stores it. is_general comes from npc_, which the general check updates at once.
    preview->on_paint = [this, preview](QPainter& p) {
        paint_npc_preview(p, preview->rect(), models_, npc_.is_general, static_cast<std::uint8_t>(preview_role()));
    };
    grid->addWidget(preview, 1, 0, 1, 5, Qt::AlignLeft);

    grid->addWidget(label("坐标："), 2, 0);
    grid->addWidget(add_static(IDC_COORD, {}), 2, 1);
    grid->addWidget(add_button(IDC_PICK, QStringLiteral("从地图选择")), 2, 2);

    grid->addWidget(label("对话1、2上位："), 3, 0);
    grid->addWidget(add_combo(IDC_TALK_GROUP), 3, 1);
    grid->addWidget(label("对话1下位："), 3, 2);
    grid->addWidget(add_combo(IDC_TALK1), 3, 3);
    grid->addWidget(label("对话2下位："), 4, 2);
    grid->addWidget(add_combo(IDC_TALK2), 4, 3);
    // k = 0 builds the talk 1 button and text box on row 5, and k = 1 builds talk 2 on row 6.
    for (int k = 0; k < 2; ++k) {
        const int row = 5 + k;
        grid->addWidget(add_button(k == 0 ? IDC_EDIT_TALK1 : IDC_EDIT_TALK2, k == 0 ? QStringLiteral("对话1")
                                                                                    : QStringLiteral("对话2")),
                        row, 0);
        auto* text = add(k == 0 ? IDC_TALK1_TEXT : IDC_TALK2_TEXT, new QPlainTextEdit(this));
        text->setReadOnly(true);
        text->setFixedHeight(48);
        grid->addWidget(text, row, 1, 1, 4);
    }

    auto* moves = new QGroupBox(QStringLiteral("动作编辑"), this);
    auto* moves_grid = new QGridLayout(moves);
    // The row is k / 5 and the column is k % 5, so k = 12 lands on row 2, column 2.
    for (std::size_t k = 0; k < movement_ids.size(); ++k)
        moves_grid->addWidget(add_radio(movement_ids[k], QString::fromUtf8(movement_captions[k])),
                              static_cast<int>(k / 5), static_cast<int>(k % 5));
    grid->addWidget(moves, 7, 0, 1, 5);

    auto* events = new QGroupBox(QStringLiteral("触发事件"), this);
    auto* events_row = new QHBoxLayout(events);
    events_row->addWidget(add_check(IDC_HAS_EVENT, QStringLiteral("是否有事件")));
    events_row->addWidget(add_edit(IDC_EVENT));
    // The event controls are shown but never editable; OnInitDialog disables them again.
    events->setEnabled(false);
    grid->addWidget(events, 8, 0, 1, 4);
    QPushButton* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 8, 4);

    // A role pick only redraws the preview; the role is stored by OnOK.
    on_picked(IDC_ROLE, [preview] { preview->update(); });
    // show_talks reads the numbers straight from the combos, so the texts follow a pick without
    // storing it.
    for (int id : {IDC_TALK_GROUP, IDC_TALK1, IDC_TALK2}) on_picked(id, [this] { show_talks(); });
    on_clicked(IDC_IS_GENERAL, [this] { OnBnClickedIsGeneral(); });
    on_clicked(IDC_PICK, [this] { OnBnClickedPick(); });
    on_clicked(IDC_EDIT_TALK1, [this] { OnBnClickedEditTalk(IDC_TALK1); });
    on_clicked(IDC_EDIT_TALK2, [this] { OnBnClickedEditTalk(IDC_TALK2); });
}

NPCInfoDlg::~NPCInfoDlg() = default;

// Role numbers mean a general in one mode and a villager model in the other. The list is therefore
// rebuilt whenever the general flag changes. Without a hero table the general list stays empty,
// and the raw role is still shown.
void NPCInfoDlg::fill_roles() {
    auto* roles = item<framework::code_combo>(IDC_ROLE);
    roles->remove_all();
    if (npc_.is_general) {
        if (models_.generals)
            for (const auto& [number, hero] : models_.generals->heroes)
                roles->add_code(number, QString::fromStdString(nes::utf8_to_ansi(models_.codec->decode(hero.name))));
    } else {
        roles->fill_codes(0, last_villager_role);
    }
    // A role no entry offers shows as its raw value and is kept.
    roles->show_value(npc_.role);
}

// npc_.role is the value code() falls back on, so an unlisted raw role keeps drawing its own
// sprite.
int NPCInfoDlg::preview_role() const { return item<framework::code_combo>(IDC_ROLE)->code(npc_.role); }

void NPCInfoDlg::show_talks() {
    // The fallback here is 0, not the stored number, so an unlisted value shows the text of number
    // 0.
    const auto code = [this](int id) { return static_cast<std::uint8_t>(item<framework::code_combo>(id)->code(0)); };
    const std::uint8_t group = code(IDC_TALK_GROUP);
    // A group past the bank's group count, or a missing bank, gives an empty text.
    item<QPlainTextEdit>(IDC_TALK1_TEXT)->setPlainText(npc_texts::talk(models_.talks, *models_.codec, group, code(IDC_TALK1)));
    item<QPlainTextEdit>(IDC_TALK2_TEXT)->setPlainText(npc_texts::talk(models_.talks, *models_.codec, group, code(IDC_TALK2)));
}

bool NPCInfoDlg::OnInitDialog() {
    dialog::OnInitDialog();
    fill_roles();
    item<QCheckBox>(IDC_IS_GENERAL)->setChecked(npc_.is_general);
    item<QCheckBox>(IDC_FLAT)->setChecked(npc_.flat);
    item<QCheckBox>(IDC_IMAGE_COPY)->setChecked(npc_.image_copy);
    item<QLabel>(IDC_COORD)->setText(npc_texts::coord(npc_.coord));
    auto* group = item<framework::code_combo>(IDC_TALK_GROUP);
    auto* talk1 = item<framework::code_combo>(IDC_TALK1);
    auto* talk2 = item<framework::code_combo>(IDC_TALK2);
    for (auto* c : {group, talk1, talk2}) c->remove_all();
    // Groups are offered from 0 to 7 and talk numbers from 0 to 0xFF; show_value below still shows
    // stored values outside these ranges.
    group->fill_codes(0, 7);
    talk1->fill_codes(0, 0xFF);
    talk2->fill_codes(0, 0xFF);
    group->show_value(npc_.talk_group);
    talk1->show_value(npc_.talk1);
    talk2->show_value(npc_.talk2);
    // Kind 0xF has no button: none is checked, and "应用" keeps it.
    for (std::size_t k = 0; k < movement_ids.size(); ++k)
        item<QRadioButton>(movement_ids[k])->setChecked(npc_.movement == k);
    show_talks();
    // Without a dialogue-text bank there is no text to edit.
    enable(IDC_EDIT_TALK1, models_.talks != nullptr);
    enable(IDC_EDIT_TALK2, models_.talks != nullptr);
    // The event fields stay disabled whatever the record holds.
    enable(IDC_HAS_EVENT, false);
    enable(IDC_EVENT, false);
    return true;
}

// The flag is written to the record at once, so it stays after a cancel. The role list and the
// preview must follow it, because the same role number now names something else.
void NPCInfoDlg::OnBnClickedIsGeneral() {
    npc_.is_general = item<QCheckBox>(IDC_IS_GENERAL)->isChecked();
    fill_roles();
    item(IDC_PREVIEW)->update();
}

// The map opens on map_ with a single marker at the NPC's current place. A cancelled pick returns
// no value and leaves the coordinate unchanged. A picked one is stored at once and stays after a
// cancel.
void NPCInfoDlg::OnBnClickedPick() {
    const QString label = npc_texts::marker_label(*models_.generals, *models_.codec, npc_);
    const std::optional<map_pick_result_t> picked =
        pick_map_coord(this, *models_.rom, *models_.codec, models_.talks, *models_.talk_font, *models_.palettes,
                       *models_.layouts, map_, {map_marker_t{map_, label, npc_.coord}});
    if (!picked) return;
    npc_.coord = picked->coord;
    item<QLabel>(IDC_COORD)->setText(npc_texts::coord(npc_.coord));
}

void NPCInfoDlg::OnBnClickedEditTalk(int number_id) {
    const auto code = [this](int id, std::uint8_t kept) {
        return static_cast<std::uint8_t>(item<framework::code_combo>(id)->code(kept));
    };
    // The group falls back to the stored one when the combo holds an unlisted raw value.
    const std::uint8_t group = code(IDC_TALK_GROUP, npc_.talk_group);
    // A group the bank does not have (a raw value kept from the image) names
    // no text.
    if (!models_.talks || group >= nes::talk_texts_t::group_count) return;
    // The number comes from the combo whose button was clicked, falling back to that talk's stored
    // number.
    CTalkDlg dlg(*models_.rom, *models_.codec, *models_.talk_font, *models_.talks, group,
                 code(number_id, number_id == IDC_TALK1 ? npc_.talk1 : npc_.talk2), this);
    // A cancelled text edit stores nothing here.
    if (dlg.DoModal() != IDOK) return;
    // The numbers that name the edited text are the NPC's from now on, also
    // when this dialog is cancelled: the bank has already been written.
    npc_.talk_group = group;
    // Both numbers are read from their combos, so a pending pick in the other combo is stored as
    // well.
    npc_.talk1 = code(IDC_TALK1, npc_.talk1);
    npc_.talk2 = code(IDC_TALK2, npc_.talk2);
    show_talks();
}

// Everything is written to a copy, so a refused villager leaves npc_ exactly as it was.
void NPCInfoDlg::OnOK() {
    nes::npc_t edited = npc_;
    auto* roles = item<framework::code_combo>(IDC_ROLE);
    // With the placeholder selected, the stored role is kept.
    if (!roles->placeholder_selected()) edited.role = static_cast<std::uint8_t>(roles->code(npc_.role));
    edited.flat = item<QCheckBox>(IDC_FLAT)->isChecked();
    edited.image_copy = item<QCheckBox>(IDC_IMAGE_COPY)->isChecked();
    edited.is_general = item<QCheckBox>(IDC_IS_GENERAL)->isChecked();
    edited.talk_group = static_cast<std::uint8_t>(item<framework::code_combo>(IDC_TALK_GROUP)->code(npc_.talk_group));
    edited.talk1 = static_cast<std::uint8_t>(item<framework::code_combo>(IDC_TALK1)->code(npc_.talk1));
    edited.talk2 = static_cast<std::uint8_t>(item<framework::code_combo>(IDC_TALK2)->code(npc_.talk2));
    // When no radio is checked (kind 0xF), the copied movement stays.
    for (std::size_t k = 0; k < movement_ids.size(); ++k)
        if (item<QRadioButton>(movement_ids[k])->isChecked()) edited.movement = static_cast<std::uint8_t>(k);
    // The check runs only after every field is overlaid, because it depends on the final values.
    if (edited.ends_list()) {
        framework::ui().message(this, QString::fromUtf8(res::npc_villager_ends_list));
        return;
    }
    // This runs on the final movement and role, before the copy replaces the record.
    edited.refresh_shop_kind();
    npc_ = edited;
    EndDialog(IDOK);
}
