#pragma once
#include "framework/dialog.h"

// The map editor's help card: its shortcuts, its context menus and what each
// edit mode does. Text only; Esc and the close box end it.
class MapGraphInfoHelpDlg : public framework::dialog {
    Q_OBJECT
public:
    explicit MapGraphInfoHelpDlg(QWidget* parent = nullptr);
};
