#include "mainwnd/zorvan_dlg.h"

// The general editor joins the program with its tables; until then a
// double-click opens nothing.
void CZorvanDlg::OnNMDblclkGeneralList(int) {}
