#pragma once

class CZorvanDlg;

// 地图 ▸ 设定: the map editor, free editing.
void open_map_editor(CZorvanDlg& window);
