#pragma once
#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "world/map_models.h"

// Runs a menu editor that takes the open image and its owner. Building the
// dialog reads its tables, so an image too short for them throws before
// anything is shown; the main window reports that.
template <class Dlg>
void run_on_image(CZorvanDlg& window) {
    Dlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}

// Runs a menu editor that picks places on the map: it takes the models the
// map editor is built from, made first when they do not exist yet.
template <class Dlg>
void run_with_map(CZorvanDlg& window) {
    Dlg dlg(document_map_models(window.document()), &window);
    dlg.DoModal();
}
