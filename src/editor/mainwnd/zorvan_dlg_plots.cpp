#include "mainwnd/zorvan_dlg.h"

// The list fills once its table is part of the program; until then a
// double-click opens nothing.
void CZorvanDlg::FillPlotList() {}
void CZorvanDlg::OnNMDblclkPlotList(int) {}
