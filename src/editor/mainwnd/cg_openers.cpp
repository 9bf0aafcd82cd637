#include "mainwnd/cg_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "world/cg_cartoon_dlg.h"

void open_cg_cartoon(CZorvanDlg& window) {
    document_t& doc = window.document();
    // Built anew at every opening: an import closed without "应用" is gone,
    // and chip banks another editor changed since are the ones shown.
    doc.cg_pictures.reset();
    doc.ensure_cg_pictures();
    doc.ensure_palettes();
    CGCartoonDlg dlg(*doc.rom, *doc.palettes, *doc.cg_pictures, &window);
    dlg.DoModal();
}
