/*
 * Passes the bytes of each entry in the corpus directory to packagedReadProblem and expects an
 * empty answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/pkd_invariants.h"
#include "tests/framework_files/temp_directory.h"

namespace {

TEST(PkdCorpusTest, EverySeedReadsSoundly) {
    std::size_t seeds = 0;
    for (const auto& seed : std::filesystem::directory_iterator(PROPFLOW_PKD_CORPUS)) {
        std::string bytes = TempDirectory::read(seed.path().string());
        EXPECT_EQ(pkd_fuzz::packagedReadProblem(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()),
                  "")
            << seed.path();
        ++seeds;
    }
    // Without this, an empty directory would pass with nothing checked.
    EXPECT_GT(seeds, 0u) << "the corpus is missing";
}

}  // namespace
