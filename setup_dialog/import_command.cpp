#include <optional>
#include <string>

#include "import/import_from_dialog.h"
#include "model/installation_search.h"
#include "platform/framework/message_box.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

// Import...: asks for the source, merges its names into the model, then shows the model
// through the filter again. Cancelling the Import From dialog only re-applies the filter.
// A source that vanished since the Import From dialog checked it is reported, and then
// the grid is left as it was.
void PropertyFlowSetupDialog::OnImportButton() {
    ImportFromDialog source(nullptr, workDirectory, importSource, importPath);
    // What the import changes, for Undo: none when the user cancelled.
    std::optional<ImportChange::Start> change;
    if (source.DoModal() == IDOK) {
        change.emplace(*this);
        if (importSource == ImportSource::ExtractFile) {
            if (!fileExists(importPath)) {
                AfxMessageBox("Cannot find zodID.txt file\n", MB_OK);
                return;
            }
            model.importExtractFile(importPath);
        } else if (importSource == ImportSource::PackagedDirectory) {
            if (!fileExists(importPath + "\\" + "pstxprt.dat")) {
                AfxMessageBox("Cannot find packaged directory\n", MB_OK);
                return;
            }
            // The model knows no windows: a design that could not be loaded is told here.
            if (!model.importPackagedDesign(importPath)) {
                AfxMessageBox("Error while loading packaged files", MB_OK);
            }
        }
    }
    OnApplyButton();
    if (change) {
        if (std::unique_ptr<ImportChange> made = change->finish(*this))
            recordChange(std::move(made));
    }
}
