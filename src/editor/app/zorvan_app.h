#pragma once

// The application: runs the main window modally and ends when it closes.
class CZorvanApp {
public:
    // Returns the process exit code: 0 after the main window closed, non-zero
    // when the main window could not be made.
    int InitInstance();
};
