#pragma once
#include <QToolButton>
#include <array>

#include "core/picture.h"

class QAbstractButton;
class QFrame;

namespace framework {

// A colour button that holds an NES colour index, not a colour, so an
// untouched button gives back the very byte it was given. It shows the
// master-palette colour of its index (black for a stored value of 0x40 or
// more, which it keeps) and opens a grid of the 64 NES colours, 16 to a row,
// each cell's tooltip giving its index. There is no "automatic" and no
// "more colours" entry: only NES colours can be picked.
class nes_color_button : public QToolButton {
    Q_OBJECT
public:
    static constexpr int columns = 16;
    static constexpr int colors = 64;

    explicit nes_color_button(QWidget* parent = nullptr);

    // The stored value, as given or as picked.
    int index() const { return index_; }
    // Sets the value from code; never emits index_picked.
    void set_index(int index);
    // The colour the button shows.
    nes::colorref color() const;

    // Opens the grid under the button (the button's click does this).
    void show_popup();
    // The grid and its cells, built on first use (for tests and screenshots).
    QFrame* popup();
    QAbstractButton* cell(int index);

signals:
    // The user picked a colour of the grid.
    void index_picked(int index);

private:
    void build_popup();
    void pick(int index);
    void update_swatch();

    int index_ = 0;
    QFrame* popup_ = nullptr;
    std::array<QAbstractButton*, colors> cells_{};
};

} // namespace framework
