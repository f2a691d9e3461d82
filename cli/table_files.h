#pragma once

#include <string>

#include "cli/exit_status.h"
#include "model/prop_flow_model.h"

// One project's table as the command line works on it: found from the work directory
// as the setup dialog finds it, loaded into a model, and written back (or shown as a
// diff) as the dialog's OK writes it.
class TableFiles {
  public:
    explicit TableFiles(const std::string& workDirectory);

    // Loads the table. A project without one gets the site default copied in first
    // when `mayWrite`, as the dialog does; otherwise the site default is read where it
    // is. False, with the error in `error`, when the work directory is no directory (or cannot be
    // reached) or is refused as the dialog refuses it (its project would be the root), or when the
    // table cannot be read. Damaged lines are no error: damagedLinesMessage() tells them.
    bool load(bool mayWrite, std::string& error);
    // The dialog's warning about the table's damaged lines; "" when there are none.
    std::string damagedLinesMessage() const;
    // Loads as load() does and warns of damaged lines on standard error, as the dialog
    // warns when it opens. Answers kDone, or the status after reporting the error.
    int open(bool mayWrite);

    // The bytes of a file on disk (its absolute path in `path`): "" when it is missing.
    // False, with `error` set, when it exists and cannot be read.
    static bool readFile(const std::string& path, std::string& bytes, std::string& error);

    // After a change: with `dryRun` prints the unified diff of both files (zodID.txt,
    // then propflow.txt) on standard output and writes nothing; otherwise writes both,
    // in that order, as OK does. Answers the exit status.
    int finish(bool dryRun);

    // The unified diff of the file at `path` against `text`, as the changes print it.
    static bool diffFile(const std::string& path, const std::string& text, std::string& diff,
                         std::string& error);

    PropFlowModel model;
    FlowFileLoad tableLoad;
    std::string workDirectory;
    std::string projectDirectory;
    std::string extractPath;  // Windows form, as the dialog builds it
    std::string flowPath;
};
