#pragma once

class CZorvanDlg;

// 地图 ▸ 跳转 ▸ 跳转1 and 跳转2: the jump list of table 0 or 1. It reads both
// tables from the open image; an image too short for them throws, and the
// main window shows that and opens nothing.
void open_jumps_1(CZorvanDlg& window);
void open_jumps_2(CZorvanDlg& window);
