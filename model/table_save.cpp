#include "model/table_save.h"

#include <utility>

#include "model/prop_flow_model.h"

TableSave::TableSave(const PropFlowModel& model, std::string extractPath, std::string flowPath)
    : model_(model),
      extract_(std::move(extractPath)),
      flow_(flowPath),
      writesFlow_(!flowPath.empty()) {}

void TableSave::make() {
    // The smaller file first: its flush to disk ends while the other is made.
    extractMade_ = model_.writeExtractText(extract_) && extract_.startFlush();
    flowMade_ = writesFlow_ && model_.writeFlowText(flow_) && flow_.startFlush();
}

bool TableSave::putExtractInPlace() { return extractMade_ && extract_.commit(); }

bool TableSave::putFlowInPlace() { return flowMade_ && flow_.commit(); }
