#pragma once
#include <vector>

class CZorvanDlg;

// One command of menu 130 besides the file commands: whether it needs an open
// image, the message it refuses with on a plain image, and what it opens. The
// opener ensures the document members it needs, builds its working tables and
// runs its dialog. A command whose editor does not exist yet has no opener and
// does nothing.
struct main_command_t {
    int id;
    bool needs_image = true;
    const char* vexal_refusal = nullptr;
    void (*open)(CZorvanDlg& window) = nullptr;
};

const std::vector<main_command_t>& main_commands();
const main_command_t* find_main_command(int id);
