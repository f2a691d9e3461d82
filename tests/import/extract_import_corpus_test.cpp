/*
 * Feeds each file of the extract import corpus to a fresh model and checks the model's invariants
 * after the merge.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/extract_import_invariants.h"
#include "model/prop_flow_model.h"

namespace {

TEST(ExtractImportCorpusTest, EverySeedMergesIntoASoundModel) {
    std::size_t seeds = 0;
    for (const auto& seed : std::filesystem::directory_iterator(PROPFLOW_EXTRACT_IMPORT_CORPUS)) {
        std::ifstream in(seed.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        PropFlowModel model;
        model.initReservedNames();
        model.readExtractText(text.str());
        EXPECT_EQ(extractImportProblem(model, text.str().size()), "") << seed.path();
        ++seeds;
    }
    // An empty corpus directory would skip the loop and pass without checking anything.
    EXPECT_GT(seeds, 0u) << "the corpus is missing";
}

}  // namespace
