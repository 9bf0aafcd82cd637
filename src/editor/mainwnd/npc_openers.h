#pragma once

class CZorvanDlg;

// NPC ▸ 设定: the NPC list of every map.
void open_npc_editor(CZorvanDlg& window);
