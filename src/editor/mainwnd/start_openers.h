#pragma once

class CZorvanDlg;

// 曲子 ▸ 设定, and the starting state, items, revive and story switch points
// of 其他. Each builds its tables from the open image; an image too short for
// them throws, and the main window shows that and opens nothing.
void open_map_music(CZorvanDlg& window);
void open_init_status(CZorvanDlg& window);
void open_restart_info(CZorvanDlg& window);
void open_init_product(CZorvanDlg& window);
void open_plot_jump(CZorvanDlg& window);
