/*
 * Opens the five troop-strength, experience and troop-gauge editors of the 战斗 menu. Each opener
 * passes only the window and its own dialog type to run_on_image, so none of them reads a document
 * member first.
 */
#include "mainwnd/troop_openers.h"

#include "document/document.h"
#include "mainwnd/image_dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/exprience_dlg.h"
#include "records/soldier_dynamic_dlg.h"
#include "records/soldier_fixed_dlg.h"
#include "records/soldier_float_dlg.h"
#include "records/soldier_slot_dlg.h"

void open_soldier_fixed(CZorvanDlg& window) { run_on_image<SoldierFixedDlg>(window); }
void open_soldier_float(CZorvanDlg& window) { run_on_image<SoldierFloatDlg>(window); }
void open_soldier_dynamic(CZorvanDlg& window) { run_on_image<SoldierDynamicDlg>(window); }
void open_exprience(CZorvanDlg& window) { run_on_image<ExprienceDlg>(window); }
void open_soldier_slot(CZorvanDlg& window) { run_on_image<SoldierSlotDlg>(window); }
