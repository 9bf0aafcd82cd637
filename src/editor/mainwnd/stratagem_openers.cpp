#include "mainwnd/stratagem_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/adviser_plot_dlg.h"
#include "records/plot_ai_dlg.h"
#include "records/plot_attach_dlg.h"
#include "records/plot_clique_dlg.h"
#include "records/plot_other_dlg.h"
#include "records/plot_rules_dlg.h"
#include "records/plot_recorver_dlg.h"

namespace {

// A dialog given the image, the codec and the stratagem records.
template <class Dlg>
void run_with_plots(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_plots();
    Dlg dlg(*doc.rom, *doc.text_codec, doc.plots->records, &window);
    dlg.DoModal();
}

} // namespace

void open_recovery_plots(CZorvanDlg& window) { run_with_plots<PlotRecorverDlg>(window); }
void open_attack_plots(CZorvanDlg& window) { run_with_plots<PlotAttachDlg>(window); }
void open_adviser_plots(CZorvanDlg& window) { run_with_plots<AdviserPlotDlg>(window); }
void open_plot_cliques(CZorvanDlg& window) { run_with_plots<PlotCliqueDlg>(window); }

// The special settings also list the generals of the document's table.
void open_special_plots(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_plots();
    doc.ensure_heroes();
    PlotSpecialDlg dlg(*doc.rom, *doc.text_codec, *doc.heroes, doc.plots->records, &window);
    dlg.DoModal();
}

void open_other_plots(CZorvanDlg& window) { run_with_plots<PlotOtherDlg>(window); }

// The AI table needs nothing but the image.
void open_plot_ai(CZorvanDlg& window) {
    PlotAIDlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}
