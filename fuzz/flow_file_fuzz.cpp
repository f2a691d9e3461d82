// Feeds arbitrary bytes to the property-flow reader, checks what any loaded model must
// satisfy, and that the table's own two files give its entries back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/flow_file_invariants.h"
#include "model/prop_flow_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PropFlowModel model;
    model.initReservedNames();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DamagedLines damaged = model.readFlowText(text);
    std::string problem = flowModelProblem(model, size);
    if (problem.empty()) problem = flowReportProblem(model, text, damaged);
    if (problem.empty()) problem = flowRoundTripProblem(model);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
