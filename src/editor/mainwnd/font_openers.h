#pragma once

class CZorvanDlg;

// 字库 ▸ 对话字库 and 字库 ▸ 战斗字库: the font editors on the open image.
void open_talk_font_editor(CZorvanDlg& window);
void open_fight_font_editor(CZorvanDlg& window);
