#pragma once

#include <string>
#include <vector>

#include "platform/framework/afx_types.h"
#include "platform/framework/file_dialog.h"
#include "platform/framework/text_window.h"
#include "platform/framework/wnd.h"

// What the headless toolkit showed, as the test reads it back afterwards.

// The state of one window when its dialog's modal loop ended.
struct WindowSnapshot {
    int id = 0;
    WindowKind kind = WindowKind::Custom;
    std::string text;
    bool enabled = false;
    bool visible = false;
    int check = 0;
    std::vector<std::string> items;
};

// One dialog that opened, with its windows as they were when its loop ended.
struct OpenedDialog {
    unsigned templateId = 0;
    std::string caption;                  // the dialog's caption when its loop ended
    int result = 0;                       // the result of its last EndDialog
    std::vector<WindowSnapshot> windows;  // its children in template order
};

struct ShownMessageBox {
    std::string text;
    std::string caption;
    unsigned type = 0;
    int answer = 0;
    unsigned buttons() const { return type & MB_BUTTON_MASK; }
    unsigned icon() const { return type & MB_ICON_MASK; }
};

struct ShownFileDialog {
    bool openDialog = true;
    bool explorerStyle = true;
    unsigned long flags = 0;
    std::string initialDirectory;
    std::string initialFileName;
    std::string defaultExtension;
    std::vector<FileFilter> filters;
    int result = IDCANCEL;
    std::string chosenPath;  // the dialog's path when it ended
};

struct ShownMenuItem {
    unsigned id = 0;
    std::string text;
    bool enabled = false;
};

struct ShownMenu {
    CPoint screenPoint;
    std::vector<ShownMenuItem> items;
    unsigned chosen = 0;  // 0: dismissed
};

// One change that the framework told a window's peer.
struct PeerChange {
    unsigned templateId = 0;  // the dialog that the window belongs to
    int controlId = 0;        // 0 for the dialog itself
    WindowChange change = WindowChange::Text;
};

// One read-only text window; the scripted user closes it as soon as it opens.
struct ShownTextWindow {
    std::string caption;
    std::vector<TextWindowLine> lines;
};
