// Show changes: what OK would write now, against the two files on disk.

#include <string>
#include <string_view>
#include <vector>

#include "model/project_directory.h"
#include "model/table_comparison.h"
#include "model/text_diff.h"
#include "platform/framework/files/file.h"
#include "platform/framework/text_window.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

// The file's bytes; empty when it cannot be read (OK would then make it).
std::string fileText(const std::string& path) {
    CFile file;
    std::string text;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary) || !file.ReadAll(text)) return {};
    return text;
}

// The lines of a unified diff, with the lines it adds and removes marked; the two
// header lines are plain.
void appendDiff(std::vector<TextWindowLine>& lines, const TextDiff& diff, const char* file) {
    if (diff.same()) {
        lines.push_back({std::string(file) + ": no changes", TextLineKind::Plain});
        return;
    }
    std::string_view text = diff.unified;
    for (int header = 0; !text.empty(); ++header) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        TextLineKind kind = TextLineKind::Plain;
        if (header >= 2 && line.starts_with('+')) kind = TextLineKind::Added;
        if (header >= 2 && line.starts_with('-')) kind = TextLineKind::Removed;
        lines.push_back({std::string(line), kind});
    }
}

}  // namespace

void PropertyFlowSetupDialog::OnShowChangesCommand() {
    const std::string oldFlow = fileText(flowFilePathOf(projectDirectory));
    // A table that could not be read when the dialog opened is never replaced by OK.
    const bool tableKept = tableLoad.outcome == FlowFileLoad::Outcome::Unreadable;
    const std::string newFlow = tableKept ? oldFlow : model.flowFileText();
    const std::string oldExtract = fileText(extractFilePathOf(workDirectory));
    const std::string newExtract = model.extractFileText();
    const TextDiff flowDiff = diffTexts(oldFlow, newFlow, "tqxsetup/propflow.txt (on disk)",
                                        "tqxsetup/propflow.txt (after OK)");
    const TextDiff extractDiff =
        diffTexts(oldExtract, newExtract, "zodID.txt (on disk)", "zodID.txt (after OK)");

    std::vector<TextWindowLine> lines;
    lines.push_back({changeSummary(compareFlowTexts(oldFlow, newFlow), extractDiff)});
    lines.push_back({});
    if (tableKept) {
        lines.push_back({"tqxsetup/propflow.txt: could not be read; OK leaves it as it is"});
    } else {
        appendDiff(lines, flowDiff, "tqxsetup/propflow.txt");
    }
    lines.push_back({});
    appendDiff(lines, extractDiff, "zodID.txt");
    ShowTextWindow(this, "Show changes", lines);
}
