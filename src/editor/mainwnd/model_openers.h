#pragma once

class CZorvanDlg;

// The commands that open the portrait and model galleries and the villager
// model editor. Each ensures the document members it needs, builds its
// working tables and runs its dialog.
void open_header_img_list(CZorvanDlg& window);
void open_hero_model_img_list(CZorvanDlg& window);
void open_npc_model_img_list(CZorvanDlg& window);
void open_all_model_img_list(CZorvanDlg& window);
void open_npc_model(CZorvanDlg& window);
