/*
 * Reads every file of the corpus directory into a fresh model and checks the model, its damage
 * report and a round trip; each check answers with an empty string when it finds no problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/flow_file_invariants.h"
#include "model/prop_flow_model.h"
#include "tests/framework_files/temp_directory.h"

namespace {

TEST(FlowFileCorpusTest, EverySeedReadsIntoASoundModel) {
    std::size_t seeds = 0;
    for (const auto& seed : std::filesystem::directory_iterator(PROPFLOW_FLOW_FILE_CORPUS)) {
        std::string text = TempDirectory::read(seed.path().string());
        PropFlowModel model;
        model.initReservedNames();
        const DamagedLines damaged = model.readFlowText(text);
        EXPECT_EQ(flowModelProblem(model, text.size()), "") << seed.path();
        EXPECT_EQ(flowReportProblem(model, text, damaged), "") << seed.path();
        EXPECT_EQ(flowRoundTripProblem(model), "") << seed.path();
        ++seeds;
    }
    // Without this, an empty directory would pass unnoticed.
    EXPECT_GT(seeds, 0u) << "the corpus is missing";
}

}  // namespace
