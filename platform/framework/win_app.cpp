#include "platform/framework/win_app.h"

#include <algorithm>
#include <vector>

namespace {

// Applications in order of construction; the last one is the application.
std::vector<CWinApp*>& Apps() {
    static std::vector<CWinApp*> apps;
    return apps;
}

}  // namespace

CWinApp::CWinApp(std::string appName) : m_pszAppName(std::move(appName)) { Apps().push_back(this); }

CWinApp::~CWinApp() {
    auto& apps = Apps();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
}

void CWinApp::WinHelp(unsigned long, unsigned) {}

CWinApp* AfxGetApp() { return Apps().empty() ? nullptr : Apps().back(); }
