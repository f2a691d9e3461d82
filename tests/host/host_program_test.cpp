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
    // Runs the host with `arguments` under `environment` (assignments for env(1)), in
    // `directory` when one is given.
    HostRun run(const std::string& arguments, const std::string& environment = "",
                const std::filesystem::path& directory = {}) {
        const std::string outputFile = temp.file("output.txt");
        const std::string start = directory.empty() ? "" : "cd '" + directory.string() + "' && ";
        // The user's settings stay out of reach: the host gets a settings folder of its own.
        const std::string command = start + "env " + environment + " XDG_CONFIG_HOME='" +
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
         "propflow-host: cannot use the work directory " + temp.file("nowhere") +
             ": No such file or directory\n"},
        // Resolved: the message names the file, not the way the argument reached it.
        {"'" + temp.write("a/file.txt", "x") + "/../file.txt'", "",
         "propflow-host: " + temp.file("a/file.txt") + " is not a directory\n"},
        {"'" + temp.file(std::string(300, 'n')) + "'", "",
         "propflow-host: cannot use the work directory " + temp.file(std::string(300, 'n')) +
             ": File name too long\n"},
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

TEST_F(HostProgram, AWarningAsTheDialogOpensDoesNotHoldTheScreenshot) {
    const std::filesystem::path work = copyDemo();
    std::ofstream(temp.path() / "demo" / "tqxsetup" / "propflow.txt", std::ios::app)
        << "DAMAGED LINE\n";
    const std::string picture = temp.file("dialog.png");
    const HostRun result =
        run("--screenshot '" + picture + "' '" + work.string() + "'", "QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_TRUE(std::filesystem::exists(picture));
}

// A library of a name the host needs, planted in the current directory, is never
// loaded: neither the host's run path nor an empty entry of LD_LIBRARY_PATH leads the
// loader there. The loader's own trace (LD_DEBUG=libs) lists every file it tries.
TEST_F(HostProgram, NeverLoadsALibraryPlantedInTheCurrentDirectory) {
    const std::filesystem::path planted = temp.path() / "planted";
    std::filesystem::create_directory(planted);
    for (const char* name : {"libQt6Widgets.so.6", "libframework.so", "libc.so.6"}) {
        std::filesystem::copy_file(PROPFLOW_PLANTED_LIBRARY, planted / name);
    }
    const std::filesystem::path work = copyDemo();
    const std::string picture = temp.file("dialog.png");

    for (const std::string libraryPath :
         {"-u LD_LIBRARY_PATH", "LD_LIBRARY_PATH=:", "LD_LIBRARY_PATH=/nowhere::/nowhere/either"}) {
        const HostRun result = run("--screenshot '" + picture + "' '" + work.string() + "'",
                                   libraryPath + " LD_DEBUG=libs", planted);
        EXPECT_EQ(result.status, 1) << libraryPath << "\n" << result.output;
        EXPECT_EQ(result.output.find("planted library loaded"), std::string::npos);
        std::istringstream trace(result.output);
        std::size_t tried = 0;
        for (std::string line; std::getline(trace, line);) {
            const std::size_t at = line.find("trying file=");
            if (at == std::string::npos) continue;
            ++tried;
            const std::string file = line.substr(at + 12);
            EXPECT_EQ(file.rfind('/', 0), 0u) << libraryPath << ": " << file;
            EXPECT_NE(file.rfind(planted.string(), 0), 0u) << libraryPath << ": " << file;
        }
        EXPECT_GT(tried, 0u) << "no loader trace: " << result.output;
    }
}

}  // namespace
