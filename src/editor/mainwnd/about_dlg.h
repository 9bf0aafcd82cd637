#pragma once
#include "framework/dialog.h"

// The about box: the program's name and version, the year, and a word of thanks.
class CAboutDlg : public framework::dialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
