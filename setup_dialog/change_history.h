#pragma once

#include <memory>
#include <string>
#include <vector>

#include "setup_dialog/table_change.h"

// The changes of one dialog run, for Undo and Redo: the changes made (newest last) and
// the changes undone since (most recently undone last). Recording a change forgets the
// undone ones, as every editor does.
class ChangeHistory {
  public:
    void record(std::unique_ptr<TableChange> change);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The name of the change that undo (redo) would take back (make again); empty when
    // there is none.
    std::string undoName() const;
    std::string redoName() const;

    // Take back the newest change / make the last undone one again; false when there is
    // none.
    bool undo(PropertyFlowSetupDialog& dialog);
    bool redo(PropertyFlowSetupDialog& dialog);

  private:
    std::vector<std::unique_ptr<TableChange>> done_;
    std::vector<std::unique_ptr<TableChange>> undone_;
};
