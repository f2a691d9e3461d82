#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Generated projects and the least work any reader of their files must do.

// A project three levels above its work directory, holding tqxsetup/propflow.txt with
// `entries` entries of all four owners: every seventh name begins with FUNC_, every
// other entry transfers. Removed with the object.
class GeneratedProject {
  public:
    explicit GeneratedProject(int entries) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "propflow-goals-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        work_ = root_ / "lib" / "cell" / "work";
        std::filesystem::create_directories(work_);
        std::filesystem::create_directories(root_ / "tqxsetup");
        std::ofstream table(flowFile(), std::ios::binary);
        table << "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";
        for (int i = 0; i < entries; ++i) {
            std::string name = (i % 7 == 0 ? "FUNC_" : "PROP_") + std::to_string(i);
            table << name << '!' << 1 + i % 4 << "!1!1!" << i % 2 << "!0!0!\n";
            names_.push_back(std::move(name));
        }
    }
    ~GeneratedProject() { std::filesystem::remove_all(root_); }
    GeneratedProject(const GeneratedProject&) = delete;
    GeneratedProject& operator=(const GeneratedProject&) = delete;

    std::string projectDirectory() const { return root_.string() + "/"; }
    std::string workDirectory() const { return work_.string(); }
    std::string flowFile() const { return (root_ / "tqxsetup" / "propflow.txt").string(); }
    std::string file(const char* name) const { return (root_ / name).string(); }
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path work_;
    std::vector<std::string> names_;
};

// The whole file in memory, read with one system call per block; empty when unreadable.
inline std::string readWholeFile(const std::string& path) {
    std::string contents;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return contents;
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
        contents.append(block, got);
    }
    std::fclose(file);
    return contents;
}

// Splits `text` into lines and each line into fields at `separator` (none: lines only),
// handing each field to nothing but a reused vector of views. Answers the field count.
inline std::size_t splitLinesAndFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t total = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        fields.clear();
        if (separator == '\0') {
            fields.push_back(line);
        } else {
            std::size_t from = 0;
            for (std::size_t at; (at = line.find(separator, from)) != std::string_view::npos;) {
                fields.push_back(line.substr(from, at - from));
                from = at + 1;
            }
            fields.push_back(line.substr(from));
        }
        total += fields.size();
        start = end + 1;
    }
    return total;
}

// The baseline of every table reader: read the file, split lines and fields on "!".
inline std::size_t readAndSplitTable(const std::string& path) {
    return splitLinesAndFields(readWholeFile(path), '!');
}
