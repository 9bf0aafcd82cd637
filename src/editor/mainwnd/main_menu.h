#pragma once
#include <vector>

#include "framework/menu_entry.h"

// Menu 130 of the main window, in display order.
const std::vector<framework::menu_entry>& main_menu();

// The file commands, which the main window handles itself.
enum main_file_command : int {
    ID_FILE_OPEN = 32771,
    ID_FILE_SAVE = 32772,
    ID_FILE_SAVE_AS = 32773,
    ID_FILE_EXIT = 32774,
};
