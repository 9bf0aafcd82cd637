#pragma once

class CZorvanDlg;

// The battle-parameter editors of the 战斗 and 其他 menus. Each builds its
// tables from the open image; an image too short for them throws, and the
// main window shows that and opens nothing.
void open_attach_rate(CZorvanDlg& window);
void open_fight_rate(CZorvanDlg& window);
void open_fight_other(CZorvanDlg& window);
// Refuses, and opens nothing, when the option's code bytes hold neither pattern.
void open_other(CZorvanDlg& window);
