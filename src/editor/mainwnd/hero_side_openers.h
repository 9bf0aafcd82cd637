#pragma once

class CZorvanDlg;

// The extended edition's fusion and minor-soldier editors of the menu. The
// commands refuse other images before these run; each builds its table from
// the image, and an image too short for it throws, so the main window shows
// that and opens nothing.
void open_hero_general(CZorvanDlg& window);
void open_hero_general_calc(CZorvanDlg& window);
void open_other_hero(CZorvanDlg& window);
