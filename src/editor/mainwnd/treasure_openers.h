#pragma once

class CZorvanDlg;

// The treasure editors of the 宝物 menu. Each builds its tables from the open
// image; an image too short for them throws, and the main window shows that
// and opens nothing.
void open_hide_product(CZorvanDlg& window);
void open_box_products(CZorvanDlg& window);
void open_drop_treasure(CZorvanDlg& window);
void open_treasure_ratio(CZorvanDlg& window);
