#pragma once

#include <string>

#include "platform/framework/files/safe_file_writer.h"

class PropFlowModel;

// The two files that OK writes from the model: zodID.txt and, when it may be replaced,
// the property-flow table, each safely as SafeFileWriter writes. Both are made under
// their temporary names before either is put in place, zodID.txt first, so that its
// flush to disk ends while the table is made. They are put in place zodID.txt first, so
// that a caller may stop after it (the table is then discarded), and the table's flush
// ends while zodID.txt is put in place. The model must not change between
// make() and the last putting in place.
class TableSave {
  public:
    // `flowPath` empty: the table is neither made nor put in place.
    TableSave(const PropFlowModel& model, std::string extractPath, std::string flowPath);

    // Makes both files; the outcome of each is asked of extractMade() and flowMade().
    void make();
    // Whether the file was opened and every byte of it written (false before make()).
    bool extractMade() const { return extractMade_; }
    bool flowMade() const { return flowMade_; }
    // Puts the file in place of the old one; true only when the complete file is there.
    bool putExtractInPlace();
    bool putFlowInPlace();

  private:
    const PropFlowModel& model_;
    SafeFileWriter extract_;
    SafeFileWriter flow_;
    bool writesFlow_;
    bool extractMade_ = false;
    bool flowMade_ = false;
};
