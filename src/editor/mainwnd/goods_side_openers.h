#pragma once

class CZorvanDlg;

// The item side-table editors of the 道具 menu. Each makes sure the document
// table it lists from exists, then builds its own tables from the image; an
// image too short for them throws, and the main window shows that and opens
// nothing.
void open_goods_recorver(CZorvanDlg& window);
// The weapon settings exist on the extended edition only; the command
// refuses other images before this runs.
void open_goods_weapon(CZorvanDlg& window);
void open_goods_special(CZorvanDlg& window);
void open_goods_other(CZorvanDlg& window);
