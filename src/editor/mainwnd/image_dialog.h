#pragma once
#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"

// Runs a menu editor that takes the open image and its owner. Building the
// dialog reads its tables, so an image too short for them throws before
// anything is shown; the main window reports that.
template <class Dlg>
void run_on_image(CZorvanDlg& window) {
    Dlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}
