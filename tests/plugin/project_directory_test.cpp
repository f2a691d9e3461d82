#include <gtest/gtest.h>

#include "platform/framework/files/windows_path.h"
#include "setup_dialog/property_flow_setup_dialog.h"

// The project directory is the work directory's text with three parent steps appended;
// the file layer resolves the steps on the text.

namespace {

struct DirectoryCase {
    const char* workDirectory;
    const char* projectDirectory;
    const char* resolvedTable;  // where projectDirectory + "tqxsetup/propflow.txt" lands
};

void PrintTo(const DirectoryCase& c, std::ostream* out) { *out << "'" << c.workDirectory << "'"; }

class ProjectDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(ProjectDirectory, ClimbsThreeLevelsOnTheText) {
    PropertyFlowSetupDialog dialog;
    dialog.setWorkDirectory(GetParam().workDirectory);
    EXPECT_EQ(dialog.workDirectory, GetParam().workDirectory);
    EXPECT_EQ(dialog.projectDirectory, GetParam().projectDirectory);
    EXPECT_EQ(ResolveWindowsPath(dialog.projectDirectory + "tqxsetup/propflow.txt"),
              GetParam().resolvedTable);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProjectDirectory,
    ::testing::Values(DirectoryCase{"/p/lib/cell/work", "/p/lib/cell/work\\..\\..\\..\\",
                                    "/p/tqxsetup/propflow.txt"},
                      // A trailing separator doubles it; the file system sees the same project.
                      DirectoryCase{"/p/lib/cell/work/", "/p/lib/cell/work/\\..\\..\\..\\",
                                    "/p/tqxsetup/propflow.txt"},
                      DirectoryCase{"C:\\p\\lib\\cell\\work\\",
                                    "C:\\p\\lib\\cell\\work\\\\..\\..\\..\\",
                                    "/p/tqxsetup/propflow.txt"},
                      // An empty path starts at the root, and the parent steps stay there.
                      DirectoryCase{"", "\\..\\..\\..\\", "/tqxsetup/propflow.txt"}));

}  // namespace
