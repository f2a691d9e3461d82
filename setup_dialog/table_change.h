#pragma once

#include <string>

class PropertyFlowSetupDialog;

// One change that the user made to the table in this run of the dialog, kept by the
// dialog's ChangeHistory so that it can be taken back (undo) and made again (redo). A
// change applies itself to the model and to the rows together: it names the entries it
// touched, finds their rows by name and owner, and holds nothing of the cells beyond
// what it changed. The grid stays the owner of cell state, the model of the entries.
//
// The history calls undo and redo in stack order: when a change is undone, every change
// made after it has been undone already, so the model is exactly as the change left it.
// The rows may differ meanwhile only by what is not a change: Apply rebuilds them and a
// header click sorts them.
class TableChange {
  public:
    virtual ~TableChange() = default;

    // What the change was, for the context menu's "Undo WHAT" and "Redo WHAT".
    virtual std::string name() const = 0;
    // Takes the change back: the model, the rows and their boxes as before it.
    virtual void undo(PropertyFlowSetupDialog& dialog) = 0;
    // Makes the change again, as the user made it.
    virtual void redo(PropertyFlowSetupDialog& dialog) = 0;
};
