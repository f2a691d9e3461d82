#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The fuzz target this program is built with: its checks abort on a broken rule.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Every seed of the target's corpus, replayed through the target's own entry point, so
// that each build checks the seeds and the sanitizer build checks their memory use.
TEST(FuzzCorpus, ReplaysEverySeed) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PROPFLOW_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        ++replayed;
    }
    // An empty or misplaced corpus directory would make this test pass vacuously.
    EXPECT_GT(replayed, 0);
}

}  // namespace
