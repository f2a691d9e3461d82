#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

// The installed host program, run as a user runs it.

namespace {

struct HostRun {
    int status = -1;
    std::string output;  // standard output and standard error
};

class HostProgram : public TempDirTest {
  protected:
    // Runs the host with `arguments` under `environment` (assignments for env(1)).
    HostRun run(const std::string& arguments, const std::string& environment = "") {
        const std::string outputFile = temp.file("output.txt");
        // The user's settings stay out of reach: the host gets a settings folder of its own.
        const std::string command = "env " + environment + " XDG_CONFIG_HOME='" +
                                    temp.file("config") + "' '" PROPFLOW_HOST_PROGRAM "' " +
                                    arguments + " >'" + outputFile + "' 2>&1 </dev/null";
        const int raw = std::system(command.c_str());
        HostRun result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.output = temp.read("output.txt");
        return result;
    }

    // A copy of the demo project; answers its work directory.
    std::filesystem::path copyDemo() {
        std::filesystem::copy(PROPFLOW_DEMO_PROJECT, temp.path() / "demo",
                              std::filesystem::copy_options::recursive);
        return temp.path() / "demo" / "worklib" / "cpu_board" / "physical";
    }
};

TEST_F(HostProgram, HelpAndVersion) {
    const HostRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: propflow-host"), std::string::npos);
    const HostRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "propflow-host " PROPFLOW_VERSION "\n");
}

TEST_F(HostProgram, UsageErrorsExitWithTwoAndSayWhy) {
    const struct {
        std::string arguments;
        std::string environment;
        std::string message;
    } cases[] = {
        {"", "", "propflow-host: missing work directory (see --help)\n"},
        {"'" + temp.file("nowhere") + "'", "",
         "propflow-host: the work directory does not exist: " + temp.file("nowhere") + "\n"},
        {"'" + temp.path().string() + "'", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
         "propflow-host: "},
        // A display that nobody answers on: one line, not Qt's abort.
        {"'" + temp.path().string() + "'", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97",
         "propflow-host: cannot open the display :97"},
    };
    for (const auto& c : cases) {
        const HostRun result = run(c.arguments, c.environment);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.output.rfind(c.message, 0), 0u) << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

TEST_F(HostProgram, ScreenshotOfTheDemoProjectThenCancel) {
    const std::filesystem::path work = copyDemo();
    const std::filesystem::path table = temp.path() / "demo" / "tqxsetup" / "propflow.txt";
    const auto tableBefore = std::filesystem::last_write_time(table);
    const std::string picture = temp.file("dialog.png");

    const HostRun result =
        run("--screenshot '" + picture + "' '" + work.string() + "'", "QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(result.status, 1) << result.output;
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::ifstream png(picture, std::ios::binary);
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Cancel writes nothing.
    EXPECT_FALSE(std::filesystem::exists(work / "zodID.txt"));
    EXPECT_EQ(std::filesystem::last_write_time(table), tableBefore);
}

}  // namespace
