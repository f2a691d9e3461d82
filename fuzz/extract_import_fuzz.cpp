// Feeds arbitrary bytes to the extract-file import and checks what any merged model must
// satisfy.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/extract_import_invariants.h"
#include "model/prop_flow_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PropFlowModel model;
    model.initReservedNames();
    model.readExtractText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string problem = extractImportProblem(model, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
