#pragma once

class CZorvanDlg;

// The editors of the 商店 menu. Each builds its tables from the open image;
// an image too short for them throws, and the main window shows that and
// opens nothing.
void open_weapon_shops(CZorvanDlg& window);
void open_item_shops(CZorvanDlg& window);
void open_practice(CZorvanDlg& window);
void open_hotel(CZorvanDlg& window);
