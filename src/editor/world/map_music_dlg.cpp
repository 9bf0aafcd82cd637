/*
 * Edits each map's background track and the operand of each music call on a map_music_t built from
 * the given image. A map does not own its track: it names a scene, and the track belongs to that
 * scene. Picks in the combos write straight into the owned music object, and the edits stay there
 * until OnOK calls save.
 */
#include "world/map_music_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"

namespace {

constexpr int IDC_MAP = 1008;
constexpr int IDC_TRACK = 1009;
constexpr int IDC_CALL = 1010;
constexpr int IDC_OPERAND = 1011;

} // namespace

MapMusicDlg::MapMusicDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("曲子信息"), parent), music_(std::make_unique<nes::map_music_t>(image)) {
    auto* top = new QVBoxLayout(this);
    auto* maps = new QGroupBox(QStringLiteral("地图背景曲"), this);
    auto* maps_form = new QFormLayout(maps);
    maps_form->addRow(QStringLiteral("地图编号："), add_combo(IDC_MAP));
    maps_form->addRow(QStringLiteral("曲子编号："), add_combo(IDC_TRACK));
    top->addWidget(maps);
    auto* calls = new QGroupBox(QStringLiteral("音效"), this);
    auto* calls_form = new QFormLayout(calls);
    calls_form->addRow(QStringLiteral("场景："), add_combo(IDC_CALL));
    calls_form->addRow(QStringLiteral("曲子编号："), add_combo(IDC_OPERAND));
    top->addWidget(calls);
    top->addWidget(add_button(IDOK, QStringLiteral("应用")), 0, Qt::AlignRight);

    on_picked(IDC_MAP, [this] { OnCbnSelchangeMap(); });
    on_picked(IDC_TRACK, [this] { OnCbnSelchangeTrack(); });
    on_picked(IDC_CALL, [this] { OnCbnSelchangeCall(); });
    on_picked(IDC_OPERAND, [this] { OnCbnSelchangeOperand(); });
}

bool MapMusicDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* maps = item<framework::code_combo>(IDC_MAP);
    auto* tracks = item<framework::code_combo>(IDC_TRACK);
    auto* calls = item<framework::code_combo>(IDC_CALL);
    auto* operands = item<framework::code_combo>(IDC_OPERAND);
    for (auto* c : {maps, tracks, calls, operands}) c->remove_all();
    maps->fill_table(nes::map_names);
    tracks->fill_table(nes::music_names);
    // The operand list holds music names followed by sound effect names, all in one combo.
    operands->fill_table(nes::music_names);
    operands->fill_table(nes::sound_effect_names);
    // Every call keeps its whole ordinal, past 0xFF too, so a number chosen
    // for a call lands in that call.
    for (std::size_t i = 0; i < music_->music_calls.size(); ++i) calls->add_code(static_cast<int>(i));
    // Opens on map 0 and on the first call, if there is one, so both lower combos show a value at
    // once.
    maps->select_code(0);
    OnCbnSelchangeMap();
    if (!music_->music_calls.empty()) {
        calls->select_code(0);
        OnCbnSelchangeCall();
    }
    return true;
}

void MapMusicDlg::OnCbnSelchangeMap() {
    const int map = item<framework::code_combo>(IDC_MAP)->code();
    // Map codes beyond map_scenes are ignored; scene_tracks.at throws std::out_of_range if the
    // scene is beyond its table.
    if (map < 0 || static_cast<std::size_t>(map) >= music_->map_scenes.size()) return;
    // A track no name covers shows as its number and is kept unless picked.
    item<framework::code_combo>(IDC_TRACK)->show_value(music_->scene_tracks.at(music_->map_scenes[static_cast<std::size_t>(map)]));
}

void MapMusicDlg::OnCbnSelchangeTrack() {
    const int map = item<framework::code_combo>(IDC_MAP)->code();
    const int track = item<framework::code_combo>(IDC_TRACK)->code();
    if (map < 0 || static_cast<std::size_t>(map) >= music_->map_scenes.size() || track < 0) return;
    // The track belongs to the scene: every map of the scene changes with it.
    music_->scene_tracks.at(music_->map_scenes[static_cast<std::size_t>(map)]) = static_cast<std::uint8_t>(track);
}

void MapMusicDlg::OnCbnSelchangeCall() {
    const int call = item<framework::code_combo>(IDC_CALL)->code();
    if (call < 0 || static_cast<std::size_t>(call) >= music_->music_calls.size()) return;
    // show_value lets a call's current operand appear even when no name in the list covers it.
    item<framework::code_combo>(IDC_OPERAND)->show_value(music_->music_calls[static_cast<std::size_t>(call)].operand);
}

void MapMusicDlg::OnCbnSelchangeOperand() {
    const int call = item<framework::code_combo>(IDC_CALL)->code();
    const int operand = item<framework::code_combo>(IDC_OPERAND)->code();
    if (call < 0 || static_cast<std::size_t>(call) >= music_->music_calls.size() || operand < 0) return;
    // The picked code is stored narrowed to one byte.
    music_->music_calls[static_cast<std::size_t>(call)].operand = static_cast<std::uint8_t>(operand);
}

void MapMusicDlg::OnOK() {
    // Writes the edited music data first, then closes with IDOK.
    music_->save();
    EndDialog(IDOK);
}
