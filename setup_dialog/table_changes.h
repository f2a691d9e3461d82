#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/prop_flow_entry.h"
#include "platform/grid/grid_peer.h"
#include "setup_dialog/row_cells.h"
#include "setup_dialog/table_change.h"

// The kinds of change of the setup dialog's history (see table_change.h). Each holds the
// entries it touched (the model keeps every entry it made until it is destroyed, listed
// or not) and the keys of their rows. A change of a row that has no entry (an owner code
// outside 1 to 4) changes only the row.

// An accepted Name edit: `entry` (may be null) renamed from `oldName` to `newName`.
class RenameChange : public TableChange {
  public:
    RenameChange(PropFlowEntry* entry, std::int32_t owner, std::string oldName,
                 std::string newName);
    std::string name() const override { return "rename"; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    void rename(PropertyFlowSetupDialog& dialog, const std::string& from, const std::string& to);
    PropFlowEntry* entry_;
    std::int32_t owner_;
    std::string oldName_;
    std::string newName_;
};

// An accepted Owner edit: `entry` (may be null) moved from the list of the old owner,
// where it stood at `oldPosition`, to the end of the new owner's list. The texts are the
// Owner cell's before and after.
class OwnerChange : public TableChange {
  public:
    OwnerChange(PropFlowEntry* entry, std::string rowName, std::string oldText, std::string newText,
                std::size_t oldPosition);
    std::string name() const override { return "owner change"; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    PropFlowEntry* entry_;
    std::string rowName_;
    std::string oldText_;
    std::string newText_;
    std::size_t oldPosition_;
};

// The boxes of one row and the flags of its entry (may be null) before and after a
// change; `row` is where the row stood then (0: not shown).
struct RowBoxes {
    std::string name;
    std::int32_t owner = 0;
    ROWCOL row = 0;
    PropFlowEntry* entry = nullptr;
    BoxCells cellsBefore;
    BoxCells cellsAfter;
    EntryFlags flagsBefore;
    EntryFlags flagsAfter;
};

// The rows of a box change, in the order added, kept compactly: a Select over every box
// of a large table keeps all its rows. Each box's text is kept as its number in a table
// of the distinct texts met (which starts with "0" and "1", all that boxes hold in
// practice), so a row costs its name and a few numbers.
class BoxRows {
  public:
    // Takes the row's name over.
    void add(RowBoxes row);
    // Room for `count` rows in all, for a change that knows how many it may add.
    void reserve(std::size_t count) { rows_.reserve(count); }
    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    // Row `index` as added.
    RowBoxes at(std::size_t index) const;

  private:
    struct Row {
        std::string name;
        PropFlowEntry* entry;
        std::int32_t owner;
        ROWCOL row;
        // Drafton, Vantrel and Transfer texts before and after, as numbers in texts_.
        std::uint32_t before[3];
        std::uint32_t after[3];
        bool transferEnabledBefore;
        bool transferEnabledAfter;
        EntryFlags flagsBefore;
        EntryFlags flagsAfter;
    };
    std::uint32_t textNumber(const std::string& text);
    BoxCells cellsOf(const std::uint32_t (&texts)[3], bool transferEnabled) const;

    std::vector<Row> rows_;
    std::vector<std::string> texts_{"0", "1"};
    std::unordered_map<std::string, std::uint32_t> otherTexts_;
};

// Boxes ticked or unticked: one click, or Select or Deselect over the selection as one
// step.
class BoxChange : public TableChange {
  public:
    BoxChange(std::string name, BoxRows rows);
    std::string name() const override { return name_; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    std::string name_;
    BoxRows rows_;
};

// A new entry appended to its owner's list with its row inserted at `row`. Add also made
// (row, col) current, from `previous` (null: no cell was current); entries added by a
// paste leave the current cell alone and have the paste renumber the rows once.
class AddChange : public TableChange {
  public:
    struct CurrentCell {
        bool exists = false;
        ROWCOL row = 0;
        ROWCOL col = 0;
    };
    AddChange(PropFlowEntry* entry, ROWCOL row, ROWCOL col, CurrentCell previous,
              bool movesCurrentCell);
    std::string name() const override { return "add"; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    PropFlowEntry* entry_;
    ROWCOL row_;
    ROWCOL col_;
    CurrentCell previous_;
    bool movesCurrentCell_;
};

// Delete: the row `cells` removed from `row` with (row, col) current, and its entry (may
// be null) taken from its owner's list, where it stood at `position`. `generation` is
// the dialog's Apply count when it happened.
class DeleteChange : public TableChange {
  public:
    DeleteChange(PropFlowEntry* entry, RowCells cells, ROWCOL row, ROWCOL col, std::size_t position,
                 unsigned generation);
    std::string name() const override { return "delete"; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    PropFlowEntry* entry_;
    RowCells cells_;
    ROWCOL row_;
    ROWCOL col_;
    std::size_t position_;
    unsigned generation_;
    // Whether the row was shown when the entry went (a redo after an Apply may find it
    // hidden).
    bool hadRow_ = true;
};

// An import: the entries it appended to the owner lists and the flags it changed, and
// the rows as they were before it (the import ends with Apply). The rows come back on
// undo unless the filter was applied again since; then the rows are applied once more.
class ImportChange : public TableChange {
  public:
    // What the model and the rows hold before an import; `finish` turns it into the
    // change, or null when the import changed nothing.
    class Start {
      public:
        // Takes the model's lists and flags.
        explicit Start(PropertyFlowSetupDialog& dialog);
        // Takes the rows and the current cell, which an import leaves as they are until
        // the rows are applied again: only an import that merged a source pays for them.
        void keepRows(const PropertyFlowSetupDialog& dialog);
        // Null too when the rows were never kept: an undo without them would empty the
        // table.
        std::unique_ptr<ImportChange> finish(PropertyFlowSetupDialog& dialog);

      private:
        std::vector<std::size_t> listCounts_;
        std::vector<std::pair<PropFlowEntry*, EntryFlags>> flags_;
        std::optional<std::vector<RowCells>> rows_;
        AddChange::CurrentCell current_;
    };

    std::string name() const override { return "import"; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    struct FlagChange {
        PropFlowEntry* entry;
        EntryFlags before;
        EntryFlags after;
    };
    ImportChange() = default;

    std::vector<PropFlowEntry*> added_;
    std::vector<FlagChange> changed_;
    std::vector<RowCells> rowsBefore_;
    AddChange::CurrentCell currentBefore_;
    unsigned generationAfter_ = 0;
};

// Several changes made as one step (a paste): undone newest first, redone in order. The
// rows are renumbered once afterwards.
class CompoundChange : public TableChange {
  public:
    CompoundChange(std::string name, std::vector<std::unique_ptr<TableChange>> parts);
    std::string name() const override { return name_; }
    void undo(PropertyFlowSetupDialog& dialog) override;
    void redo(PropertyFlowSetupDialog& dialog) override;

  private:
    std::string name_;
    std::vector<std::unique_ptr<TableChange>> parts_;
};
