#pragma once
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "framework/dialog.h"

class MapGraphDlg;
struct map_editor_model_t;

// The map editor's control panel: the map choice, the three edit modes, the
// preview of the current element, the coordinate under the pointer, a hint
// line, and apply, help, undo and compose.
class MapGraphInfoDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 300,
        IDC_MAP = 1008,
        IDC_ENEMY = 1014,
        IDC_EDIT_MAP = 1015,
        IDC_EDIT_NPC = 1016,
        IDC_EDIT_JUMP = 1017,
        IDC_APPLY = 1053,
        IDC_HELP = 1056,
        IDC_UNDO = 1057,
        IDC_COMPOSE = 1058,
        IDC_COORD = 1067,
        IDC_HINT = 1068,
        IDC_PREVIEW = 1095,
    };

    explicit MapGraphInfoDlg(map_editor_model_t& model);

    void set_window(MapGraphDlg* window) { window_ = window; }

    bool OnInitDialog() override;
    // The user chose a map in 1008; false when the map window kept the old one.
    bool OnCbnSelchangeMap();
    void OnEditMap();
    void OnEditObjects();
    void PostModes();
    void OnApply();
    void OnHelp();
    void OnUndo();
    void OnCompose();
    // Jump navigation: shows the map as if the user had chosen it.
    bool navigate(std::uint8_t map_id);

    void set_preview(const QPixmap* picture);
    void set_coord_text(const QString& text);
    void set_hint(const QString& text);
    const QString& coord_text() const { return coord_text_; }

    bool Locked = false;
    std::uint8_t PresetMap = 255;

private:
    void show_enemy_flag();

    map_editor_model_t& model_;
    MapGraphDlg* window_ = nullptr;
    QPixmap preview_;
    QString coord_text_;
};
