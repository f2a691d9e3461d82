/*
 * Moves each change between two stacks, which own it: undo takes from done_ and pushes to undone_,
 * and redo goes the other way.
 */
#include "setup_dialog/change_history.h"

void ChangeHistory::record(std::unique_ptr<TableChange> change) {
    done_.push_back(std::move(change));
    undone_.clear();
}

std::string ChangeHistory::undoName() const { return done_.empty() ? "" : done_.back()->name(); }

std::string ChangeHistory::redoName() const {
    return undone_.empty() ? "" : undone_.back()->name();
}

bool ChangeHistory::undo(PropertyFlowSetupDialog& dialog) {
    if (done_.empty()) return false;
    // Taken off its stack before it runs, so canUndo and canRedo don't count it meanwhile.
    std::unique_ptr<TableChange> change = std::move(done_.back());
    done_.pop_back();
    change->undo(dialog);
    undone_.push_back(std::move(change));
    return true;
}

bool ChangeHistory::redo(PropertyFlowSetupDialog& dialog) {
    if (undone_.empty()) return false;
    std::unique_ptr<TableChange> change = std::move(undone_.back());
    undone_.pop_back();
    change->redo(dialog);
    done_.push_back(std::move(change));
    return true;
}
