/*
 * Carries a framework file dialog's settings over to a QFileDialog, runs it and hands the chosen
 * path back. Text is converted between the framework's bytes and QString in both directions, and
 * an initial path with a directory passes through ResolveWindowsPath first. The setup is done
 * once; the loop at the end then runs the same chooser until the dialog accepts a path or the user
 * cancels.
 */
#include "platform/toolkit/qt/explorer_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/framework/file_dialog.h"
#include "platform/framework/files/windows_path.h"
#include "platform/toolkit/qt/byte_text.h"

namespace {

// A type entry as Qt reads it: "label (patterns)" with blanks between the patterns.
QString nameFilterOf(const FileFilter& filter) {
    QString patterns = bytesToDisplayText(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString label = bytesToDisplayText(filter.label);
    // A label that ends in a parenthesis is taken to carry its patterns already and goes to Qt as
    // it is. Otherwise "Text" with "*.txt;*.log" becomes "Text (*.txt *.log)".
    if (label.trimmed().endsWith(QLatin1Char(')'))) return label;
    return label + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString pathOf(const std::string& windowsPath) {
    return bytesToDisplayText(ResolveWindowsPath(windowsPath));
}

}  // namespace

int runExplorerFileDialog(CFileDialog& dialog, QWidget* parent) {
    QFileDialog chooser(parent);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    const bool open = dialog.IsOpenFileDialog();
    const unsigned long flags = dialog.m_ofn.Flags;
    const std::string& title = dialog.m_ofn.lpstrTitle;
    chooser.setWindowTitle(!title.empty()
                               ? bytesToDisplayText(title)
                               : (open ? QStringLiteral("Open") : QStringLiteral("Save As")));
    chooser.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only opening with OFN_FILEMUSTEXIST insists on an existing file; saving must accept a new
    // name.
    chooser.setFileMode(open && (flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
    // QFileDialog asks before overwriting by default, so a missing flag has to turn that off.
    if (!open && !(flags & OFN_OVERWRITEPROMPT))
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.GetDefaultExtension().empty()) {
        chooser.setDefaultSuffix(bytesToDisplayText(dialog.GetDefaultExtension()));
    }
    QStringList filters;
    for (const FileFilter& filter : dialog.GetFilters()) filters.append(nameFilterOf(filter));
    if (!filters.isEmpty()) chooser.setNameFilters(filters);

    // The initial directory: the one given, else the current directory; an initial file
    // with a directory of its own starts there instead.
    QString directory = dialog.m_ofn.lpstrInitialDir.empty() ? QDir::currentPath()
                                                             : pathOf(dialog.m_ofn.lpstrInitialDir);
    const std::string& initialFile = dialog.GetInitialFileName();
    if (!initialFile.empty()) {
        const bool hasDirectory = initialFile.find_first_of("/\\") != std::string::npos;
        const QFileInfo file(hasDirectory ? pathOf(initialFile) : bytesToDisplayText(initialFile));
        if (hasDirectory) directory = file.absolutePath();
        // The directory is set first, so that the bare file name is selected within it.
        chooser.setDirectory(directory);
        chooser.selectFile(file.fileName());
    } else {
        chooser.setDirectory(directory);
    }

    while (chooser.exec() == QDialog::Accepted) {
        const QStringList chosen = chooser.selectedFiles();
        if (chosen.isEmpty()) continue;
        // Neither file mode allows more than one choice, so the first is the whole answer. A
        // refusal goes back to exec() on the same chooser.
        if (dialog.userChoosePath(displayTextToBytes(QDir::toNativeSeparators(chosen.first())))) {
            return IDOK;
        }
    }
    return IDCANCEL;
}
