#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Every seed of the fuzzer, replayed through the fuzzer's own entry point: its checks
// trap on a wrong answer, and the sanitizer build catches any bad memory access.
TEST(RegexCorpus, ReplaysEverySeed) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(REGEX_CORPUS_DIR)) {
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
