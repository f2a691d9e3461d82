#pragma once

#include <string>

#include "platform/framework/afx_types.h"
#include "platform/framework/cmd_target.h"

// The application: its name is the caption of every message box, and its help system
// answers the Help buttons. The host program creates one; the latest one constructed is
// the application until it is destroyed.
class CWinApp : public CCmdTarget {
  public:
    explicit CWinApp(std::string appName);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Asks the help system for help: `command` HELP_CONTEXT with a help context, or
    // HELP_INDEX. Default: does nothing.
    virtual void WinHelp(unsigned long data, unsigned command = HELP_CONTEXT);

    std::string m_pszAppName;
};

// The application, or null before the host created one.
CWinApp* AfxGetApp();

// The caption of message boxes when there is no application.
inline constexpr const char* kDefaultMessageCaption = "Message";
