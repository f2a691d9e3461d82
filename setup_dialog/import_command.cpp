#include <optional>
#include <string>

#include "import/import_from_dialog.h"
#include "platform/framework/message_box.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

// Import...: asks for the source, merges its names into the model, then shows the model
// through the filter again. Cancelling the Import From dialog only re-applies the filter.
// A source that cannot be read (vanished since the Import From dialog checked it, or a
// broken packaged design) imports nothing and is told in one message; the grid is then
// left as it was. An import that skipped names says so in one message.
void PropertyFlowSetupDialog::OnImportButton() {
    ImportFromDialog source(nullptr, workDirectory, importSource, importPath);
    // What the import changes, for Undo: none when the user cancelled.
    std::optional<ImportChange::Start> change;
    if (source.DoModal() == IDOK) {
        change.emplace(*this);
        ImportReport report;
        if (importSource == ImportSource::ExtractFile) {
            report = model.importExtractFile(importPath);
        } else if (importSource == ImportSource::PackagedDirectory) {
            report = model.importPackagedDesign(importPath);
        }
        // The model knows no windows: what the import met is told here.
        const std::string message = importMessage(report);
        if (!message.empty()) AfxMessageBox(message, MB_OK);
        if (!report.imported()) return;
        change->keepRows(*this);
    }
    OnApplyButton();
    if (change) {
        if (std::unique_ptr<ImportChange> made = change->finish(*this))
            recordChange(std::move(made));
    }
}
