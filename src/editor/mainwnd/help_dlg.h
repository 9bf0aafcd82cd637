#pragma once
#include "framework/dialog.h"

// The help card of the main window: a word of thanks and the links to the
// tutorials. A link opens its address through the services; a link without
// an address is only a label and does nothing.
class HelpDlg : public framework::dialog {
    Q_OBJECT
public:
    explicit HelpDlg(QWidget* parent = nullptr);
};
