#pragma once

#include <filesystem>
#include <string>

#include "platform/framework/win_app.h"

// Shows one help page; the Qt host opens a help window, tests record the request.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void showHelpPage(const std::string& title, const std::filesystem::path& page) = 0;
};

// The host's application object: its name captions every message box, and its help
// system answers the Help buttons with one page per help context.
class HostApplication : public CWinApp {
  public:
    // The name of the application, shown as the caption of message boxes.
    static constexpr const char* kName = "Drafton";

    // `helpDirectory` holds the pages; `viewer` shows them and must outlive the object.
    HostApplication(HelpViewer& viewer, std::filesystem::path helpDirectory);

    // HELP_CONTEXT: the page of that context, or the index for a context without one;
    // HELP_INDEX: the index.
    void WinHelp(unsigned long data, unsigned command = HELP_CONTEXT) override;

  private:
    HelpViewer& viewer_;
    std::filesystem::path helpDirectory_;
};

// The help pages of an installation, relative to the host's own executable.
std::filesystem::path installedHelpDirectory(const std::filesystem::path& hostExecutable);
