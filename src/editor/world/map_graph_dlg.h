#pragma once
#include <QPoint>
#include <cstdint>
#include <memory>

#include "framework/dialog.h"
#include "framework/paint_area.h"
#include "world/map_graphics.h"

class MapGraphView;
struct map_editor_model_t;

// The map editor: one map at a time drawn from its layout, painted with
// elements, scrolled and panned, with its NPCs and jumps. Free editing runs
// it maximised with all four side windows; pick mode runs it small and ends
// it with the coordinate the user double-clicks.
class MapGraphDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 297,
        // menu 323
        ID_OBJECT_SET = 32858,
        ID_OBJECT_DELETE = 32860,
        ID_ADD_NPC = 32861,
        ID_ADD_JUMP_1 = 32863,
        ID_ADD_JUMP_2 = 32864,
        // menu 320
        ID_BLOCK_EXTEND = 32856,
        ID_BLOCK_SWAP = 32857,
        ID_BLOCK_COPY = 32874,
        ID_BLOCK_PASTE = 32875,
    };
    // The client area of pick mode: three by two big blocks.
    static constexpr int pick_client_width = 800;
    static constexpr int pick_client_height = 600;

    // Takes the model; it is deleted with the window.
    MapGraphDlg(QWidget* parent, std::unique_ptr<map_editor_model_t> model);
    ~MapGraphDlg() override;

    map_editor_model_t& model() { return *model_; }
    MapGraphView* view() const { return view_; }

    bool OnInitDialog() override;
    // Enter does nothing here; Esc and the close box close the window.
    void OnOK() override {}

    // ---- the window's private messages
    void UM_MAP_LOAD(std::uint8_t map_id);
    // False when the object layer refused (its message was shown): nothing was written.
    bool UM_MAP_APPLY();
    void UM_MAP_REBUILD(std::uint32_t wparam);
    void UM_MAP_SELECT_ELEMENT(int bank, int element);
    void UM_MAP_PALETTE_CHANGED();
    void UM_MAP_SET_MODES(std::uint32_t wparam);
    void UM_MAP_COMPOSE();
    void UM_MAP_UNDO();

    // Before another map replaces the working layout: asks whether to apply
    // unapplied edits. False when the shown map must stay.
    bool leave_map();

    // ---- mouse input on the view, in client coordinates
    void OnLButtonDown(QPoint p, bool shift, bool ctrl);
    void OnMouseMove(QPoint p);
    void OnLButtonUp(QPoint p);
    void OnLButtonDblClk(QPoint p);
    void OnRButtonDown(QPoint p, QPoint global);
    void OnSize();

private:
    void on_mouse(const framework::paint_area::mouse_event& e);
    void paint_cell(QPoint p);
    void pick_element(QPoint p);
    void show_preview();
    void give_pictures(const nes::element_images_t& pictures, std::uint8_t chip_bank, std::uint8_t group,
                       std::uint8_t palette_set, const std::array<nes::colorref, 16>& colors);
    void object_command(int id);
    void OnBlockExtend();
    void OnBlockSwap();
    void OnBlockCopy();
    void OnBlockPaste();
    void jump_navigation(QPoint p);
    void redraw();

    std::unique_ptr<map_editor_model_t> model_;
    MapGraphView* view_ = nullptr;
};
