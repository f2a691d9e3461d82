// Feeds arbitrary bytes to the extract-file import and checks what any merged model must
// satisfy, that the same bytes handed over in pieces, as a file is read, merge into the
// same model with the same report, and that a read of them failing half way leaves the
// model as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/extract_import_invariants.h"
#include "fuzz/model_tables.h"
#include "model/prop_flow_model.h"

namespace {

[[noreturn]] void fail(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PropFlowModel model;
    model.initReservedNames();
    const ImportReport whole = model.readExtractText(text);
    const std::string problem = extractImportProblem(model, size);
    if (!problem.empty()) fail(problem);

    // Pieces of 1 to 64 bytes, chosen by the input's first byte.
    const std::size_t pieceSize = size == 0 ? 1 : 1 + data[0] % 64;
    // A read of them that fails after `readable` bytes.
    const auto reader = [&](std::size_t readable) {
        return [&, readable](const std::string& path, const FileBlockSink& block) {
            for (std::size_t at = 0; at < readable; at += pieceSize) {
                block(text.substr(at, std::min(pieceSize, readable - at)));
            }
            FileAccess access;
            access.outcome =
                readable == size ? FileAccess::Outcome::Readable : FileAccess::Outcome::Unreadable;
            access.resolvedPath = path;
            return access;
        };
    };
    PropFlowModel pieces;
    pieces.initReservedNames();
    // First a read failing half way, which must leave nothing behind.
    if (size > 1 && pieces.importExtractFile("zodID.txt", reader(size / 2)).imported()) {
        fail("a failed read answers an import");
    }
    if (fuzz_model::ownerListsText(pieces) != fuzz_model::ownerListsText(PropFlowModel())) {
        fail("a read failing half way leaves entries");
    }
    const ImportReport inPieces = pieces.importExtractFile("zodID.txt", reader(size));
    if (fuzz_model::ownerListsText(pieces) != fuzz_model::ownerListsText(model)) {
        fail("read in pieces of " + std::to_string(pieceSize) + ", another model");
    }
    if (inPieces.skipped.first() != whole.skipped.first() ||
        inPieces.skipped.count() != whole.skipped.count()) {
        fail("read in pieces of " + std::to_string(pieceSize) + ", another report");
    }
    return 0;
}
