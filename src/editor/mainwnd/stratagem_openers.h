#pragma once

class CZorvanDlg;

// The stratagem menu's side-table editors on the open image. Each builds its
// own tables from the image; all but the AI table see the document's
// stratagem records, made first when they do not exist yet.
void open_recovery_plots(CZorvanDlg& window);
void open_attack_plots(CZorvanDlg& window);
void open_adviser_plots(CZorvanDlg& window);
void open_plot_cliques(CZorvanDlg& window);
void open_special_plots(CZorvanDlg& window);
void open_other_plots(CZorvanDlg& window);
void open_plot_ai(CZorvanDlg& window);
