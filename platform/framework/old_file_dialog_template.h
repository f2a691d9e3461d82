#pragma once

#include "platform/framework/resource_types.h"

// The template of the older (non-Explorer) file dialog, IDD_OLD_FILE_DIALOG: the file
// name box with its file list on the left, the directory list with its caption and the
// current-directory label on the right, the type and drive boxes below them, the buttons
// at the right edge. Help and Network start hidden.
const DialogTemplate& OldFileDialogTemplate();
