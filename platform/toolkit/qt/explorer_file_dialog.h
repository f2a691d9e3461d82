#pragma once

class CFileDialog;
class QWidget;

// Runs the Explorer-style file dialog of `dialog` on a (non-native) QFileDialog: its
// caption, type filters, initial directory and file, open or save, and the must-exist
// options. A confirmed path goes to CFileDialog::userChoosePath; a path it refuses
// shows the dialog again. Answers IDOK or IDCANCEL.
int runExplorerFileDialog(CFileDialog& dialog, QWidget* parent);
