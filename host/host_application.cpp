/*
 * Answers the framework's help requests with HTML pages. WinHelp starts from the index page and
 * replaces it only when a context in the table matches, so a context without a page still shows
 * something.
 */
#include "host/host_application.h"

#include <utility>

#include "resources/resource_ids.h"

namespace {

struct HelpPage {
    unsigned long context;
    const char* title;
    const char* file;
};

// A dialog's help context is the framework's resource base plus its template number.
constexpr HelpPage kPages[] = {
    {HID_BASE_RESOURCE + IDD_PROPERTY_FLOW_SETUP, "Property Flow Setup",
     "property-flow-setup.html"},
    {HID_BASE_RESOURCE + IDD_IMPORT_FROM, "Import From", "import-from.html"},
};
constexpr HelpPage kIndex = {0, "Property Flow Help", "index.html"};

}  // namespace

HostApplication::HostApplication(HelpViewer& viewer, std::filesystem::path helpDirectory)
    : CWinApp(kName), viewer_(viewer), helpDirectory_(std::move(helpDirectory)) {}

void HostApplication::WinHelp(unsigned long data, unsigned command) {
    const HelpPage* page = &kIndex;
    if (command == HELP_CONTEXT) {
        for (const HelpPage& candidate : kPages) {
            if (candidate.context == data) {
                page = &candidate;
            }
        }
    }
    // The table holds bare file names, which become full paths only here, under the directory
    // given at construction.
    viewer_.showHelpPage(page->title, helpDirectory_ / page->file);
}

// Two parent steps lead from the executable to the prefix: /opt/x/bin/host gives /opt/x.
std::filesystem::path installedHelpDirectory(const std::filesystem::path& hostExecutable) {
    return hostExecutable.parent_path().parent_path() / PROPFLOW_DATA_SUBDIR / "help";
}
