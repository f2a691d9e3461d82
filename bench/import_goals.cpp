// The importers' goals as ratios to the least work on the same bytes, in one run: an
// extract control file of 1,000,000 lines (all names distinct, and 1,000 distinct names)
// and a packaged design of 1,000,000 property records, each against reading the files
// and splitting their lines; and the peak memory of each import beyond the process at
// rest, against the size of the files read.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_tables.h"
#include "bench/ratio_report.h"
#include "model/prop_flow_model.h"

namespace {

namespace fs = std::filesystem;

class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern = (fs::temp_directory_path() / "propflow-import-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDirectory() { fs::remove_all(path_); }
    std::string file(const char* name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
};

// A LOGICAL_PIN section of `lines` names, `distinct` of them different.
void writeExtractFile(const std::string& path, int lines, int distinct) {
    std::ofstream out(path, std::ios::binary);
    out << "# generated\nLOGICAL_PIN\n";
    for (int i = 0; i < lines; ++i) out << "   PIN_PROPERTY_" << i % distinct << '\n';
    out << "END\n";
}

// Ten parts of four pins; 100,000 instances with four properties and two pins of one
// property each; 20,000 package instances of five properties; 100,000 nets of three
// properties and two connections: 1,000,000 property records, of 1,000 names per kind.
void writePackagedDesign(const TempDirectory& directory) {
    std::ofstream chip(directory.file("pstchip.dat"), std::ios::binary);
    chip << "FORMAT chip 1\n";
    for (int part = 0; part < 10; ++part) {
        chip << "PART P" << part << "\nPROPERTY CLASS IC\n";
        for (int pin = 0; pin < 4; ++pin) chip << "PIN A" << pin << "\n";
    }
    std::ofstream parts(directory.file("pstxprt.dat"), std::ios::binary);
    parts << "FORMAT part 1\n";
    int property = 0;
    for (int instance = 0; instance < 100'000; ++instance) {
        parts << "INSTANCE I" << instance << " P" << instance % 10 << '\n';
        for (int i = 0; i < 4; ++i) parts << "PROPERTY F" << property++ % 1000 << " \"1.5 V\"\n";
        for (int pin = 0; pin < 2; ++pin) {
            parts << "PIN A" << pin << "\nPROPERTY P" << property++ % 1000 << " 10\n";
        }
    }
    for (int package = 0; package < 20'000; ++package) {
        parts << "PACKAGE U" << package << " P" << package % 10 << '\n';
        for (int i = 0; i < 5; ++i) parts << "PROPERTY C" << property++ % 1000 << " 2.10\n";
    }
    std::ofstream nets(directory.file("pstxnet.dat"), std::ios::binary);
    nets << "FORMAT net 1\n";
    for (int net = 0; net < 100'000; ++net) {
        nets << "NET N" << net << " S" << net << '\n';
        for (int i = 0; i < 3; ++i) nets << "PROPERTY N" << property++ % 1000 << " 1\n";
        nets << "CONNECT I" << net << " A0\nCONNECT I" << (net + 1) % 100'000 << " A1\n";
    }
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes.
double statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) * 1024;
    }
    return 0;
}

// Runs `work` in a child process, whose peak resident size is first reset to what it
// holds at rest; answers how far the peak rose above that.
double peakBytesOf(const std::function<void()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        // Free heap memory of earlier runs goes back to the system first, so that the
        // work's own allocations show in the peak.
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double atRest = statusBytes("VmRSS");
        work();
        const double peak = statusBytes("VmHWM") - atRest;
        const ssize_t wrote = ::write(channel[1], &peak, sizeof peak);
        ::_exit(wrote == sizeof peak ? 0 : 1);
    }
    double peak = 0;
    const ssize_t got = ::read(channel[0], &peak, sizeof peak);
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    ::close(channel[1]);
    return got == sizeof peak ? peak : 0;
}

void printMemory(const char* work, double peak, double files) {
    std::printf("%-58s %10.1f MB | %-40s %10.1f MB | ratio %8.2f | goal <= 2\n", work, peak / 1e6,
                "size of the files read", files / 1e6, peak / files);
}

std::size_t readAndSplitLines(const std::vector<std::string>& paths) {
    std::size_t lines = 0;
    for (const std::string& path : paths) lines += splitLinesAndFields(readWholeFile(path), '\0');
    return lines;
}

void extractImports() {
    TempDirectory directory;
    for (const int distinct : {1'000'000, 1'000}) {
        const std::string path = directory.file("zodID.txt");
        writeExtractFile(path, 1'000'000, distinct);
        volatile std::size_t sink = 0;
        const auto import = [&] {
            PropFlowModel model;
            model.initReservedNames();
            model.importExtractFile(path);
            sink = sink + model.pinEntries.count();
        };
        const RatioTimes times =
            timeAgainst(3, import, [&] { sink = sink + readAndSplitLines({path}); });
        const std::string work =
            "extract import, 1,000,000 lines, " + std::to_string(distinct) + " distinct names";
        printRatio(work.c_str(), "read + split lines", times, "<= 3");
        printMemory(("peak memory of the " + work.substr(0, work.find(',')) + ", " +
                     std::to_string(distinct) + " distinct")
                        .c_str(),
                    peakBytesOf(import), static_cast<double>(fs::file_size(path)));
        if (distinct != 1'000'000) continue;
        // The same import when the read fails at the file's end: every entry it made is
        // taken back, which must cost no more than the import did.
        const auto failing = [&] {
            PropFlowModel model;
            model.initReservedNames();
            model.importExtractFile(path, [](const std::string& file, const FileBlockSink& block) {
                FileAccess access = ReadFileInBlocks(file, block);
                access.outcome = FileAccess::Outcome::Unreadable;
                return access;
            });
            sink = sink + model.pinEntries.count();
        };
        printRatio("the same, the read failing at the end", "read + split lines",
                   timeAgainst(3, failing, [&] { sink = sink + readAndSplitLines({path}); }),
                   "<= 3");
        printMemory("peak memory of the same, the read failing at the end", peakBytesOf(failing),
                    static_cast<double>(fs::file_size(path)));
    }
}

void packagedImport() {
    TempDirectory directory;
    writePackagedDesign(directory);
    const std::vector<std::string> files = {directory.file("pstchip.dat"),
                                            directory.file("pstxprt.dat"),
                                            directory.file("pstxnet.dat")};
    double size = 0;
    for (const std::string& file : files) size += static_cast<double>(fs::file_size(file));
    {
        PropFlowModel model;
        const ImportReport report = model.importPackagedDesign(directory.path());
        if (report.problem != ImportReport::Problem::None || model.functionEntries.count() == 0) {
            std::printf("the packaged design did not import: %s\n", report.reason.c_str());
            return;
        }
    }
    volatile std::size_t sink = 0;
    const auto import = [&] {
        PropFlowModel model;
        model.initReservedNames();
        model.importPackagedDesign(directory.path());
        sink = sink + model.pinEntries.count() + model.functionEntries.count();
    };
    const RatioTimes times =
        timeAgainst(3, import, [&] { sink = sink + readAndSplitLines(files); });
    printRatio("packaged import, 1,000,000 property records", "read + split lines of the 3 files",
               times, "<= 3");
    printMemory("peak memory of the packaged import", peakBytesOf(import), size);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "extract") extractImports();
    if (argc < 2 || std::string(argv[1]) == "packaged") packagedImport();
    return 0;
}
