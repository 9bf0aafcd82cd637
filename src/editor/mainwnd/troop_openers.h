#pragma once

class CZorvanDlg;

// The troop-strength, experience and troop-gauge editors of the 战斗 menu.
// Each builds its table from the open image; an image too short for it
// throws, and the main window shows that and opens nothing.
void open_soldier_fixed(CZorvanDlg& window);
void open_soldier_float(CZorvanDlg& window);
void open_soldier_dynamic(CZorvanDlg& window);
void open_exprience(CZorvanDlg& window);
void open_soldier_slot(CZorvanDlg& window);
