/*
 * Loads the staged plug-in module, calls it for the tests, and builds the on-disk project a test
 * works on. A global test environment sets the search path before the first test runs, so the path
 * is in place when the first runOnProperties call loads the module. TestProject reads and writes
 * the project's files directly, without going through the module.
 */
#include "tests/plugin/module_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "host/module_library.h"

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Made before the module's search starts, and kept for the whole test program: the
// search keeps its directories from its first use on.
class SearchPathEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        siteDefault_.write("tqxsetup/propflow.txt", kTableHeader);
        setenv("DRAFTON_SEARCH_PATH", siteDefault_.path().c_str(), 1);
    }

  private:
    TempDir siteDefault_;
};

// GoogleTest owns the environment once it is registered, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const searchPathEnvironment =
    ::testing::AddGlobalTestEnvironment(new SearchPathEnvironment);

const ModuleLibrary& stagedModule() {
    static ModuleLibrary module;
    // The initialiser runs once, so a failed load is not retried: the test that called first
    // reports it, and later callers get the same module object.
    static const bool loaded = [] {
        std::string error;
        const bool ok = module.load(PROPFLOW_STAGED_MODULE, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    static_cast<void>(loaded);
    return module;
}

}  // namespace

PropertiesOutcome runOnProperties(const std::string& workDirectory) {
    // The host enters the work directory; the test program gets its own back afterwards.
    const CurrentDirectoryGuard back(std::filesystem::current_path());
    return callOnProperties(stagedModule(), workDirectory);
}

TestProject::TestProject(const TempDir& temp)
    : root(temp.path() / "project"),
      workDirectory(root / "worklib" / "board" / "physical"),
      tablePath(root / "tqxsetup" / "propflow.txt"),
      extractPath(workDirectory / "zodID.txt") {
    // Creates root and the levels between, but not tqxsetup, so a project starts without a table.
    std::filesystem::create_directories(workDirectory);
}

void TestProject::writeTable(const std::string& contents) const {
    std::filesystem::create_directories(tablePath.parent_path());
    std::ofstream(tablePath, std::ios::binary) << contents;
}

std::string TestProject::readTable() const { return readFile(tablePath); }

std::string TestProject::readExtractFile() const { return readFile(extractPath); }
