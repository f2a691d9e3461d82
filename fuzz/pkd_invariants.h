#pragma once

// What every read of a packaged file must satisfy, whatever its bytes. The fuzzer and
// the corpus replay test share it.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/pkd/field_splitter.h"
#include "platform/pkd/packaged_design.h"
#include "platform/pkd/packaged_file_reader.h"

namespace pkd_fuzz {

// The files that a part or net file refers to.
inline constexpr std::string_view kChipText =
    "FORMAT chip 1\nPART A\nPIN 1\nPIN 2\nPART B\nPIN X\n";
inline constexpr std::string_view kPartText =
    "FORMAT part 1\nINSTANCE i1 A\nPIN 1\nPIN 2\nINSTANCE i2 B\nPIN X\nPACKAGE U1 A\n";

inline std::string designProblem(const pkd::PackagedDesign& design) {
    for (const pkd::Instance& instance : design.instances.inOrder) {
        if (instance.part == nullptr) return "instance without a part";
        for (const pkd::Pin& pin : instance.pins) {
            if (instance.part->findPin(pin.name.view()) == nullptr) return "pin not of its part";
        }
    }
    for (const pkd::Net& net : design.nets.inOrder) {
        if (net.name.empty() || net.physicalName.empty()) return "net without a name";
        for (const pkd::Pin* pin : net.connections) {
            if (pin == nullptr) return "connection to nothing";
        }
    }
    return "";
}

// Short lines are split several bytes at a step, long ones byte by byte: a line must
// split the same (fields, refusal and message) with blanks after it that make it long.
inline std::string splitProblem(std::string_view text) {
    pkd::FieldSplitter shortSplit;
    pkd::FieldSplitter longSplit;
    const std::string blanks(80, ' ');
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() > blanks.size()) continue;
        std::string shortMessage;
        std::string longMessage;
        const std::string longLine = std::string(line) + blanks;
        const bool shortSplits = shortSplit.split(line, shortMessage);
        if (shortSplits != longSplit.split(longLine, longMessage))
            return "a line and the same with blanks after it split differently";
        if (shortSplits ? shortSplit.fields() != longSplit.fields() : shortMessage != longMessage)
            return "a line and the same with blanks after it give other fields or messages";
    }
    return "";
}

// Reads `data` as the file that its first byte selects (modulo 3: chip, part, net),
// after the files it refers to, and answers what is wrong with the outcome, or "".
inline std::string packagedReadProblem(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return "";
    auto which = static_cast<pkd::PackagedFile>(data[0] % 3);
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    pkd::PackagedDesign design;
    pkdError error;
    std::istringstream chip{std::string(kChipText)};
    std::istringstream part{std::string(kPartText)};
    if (which != pkd::PackagedFile::Chip &&
        !pkd::readPackagedFile(pkd::PackagedFile::Chip, chip, "chip", design, error)) {
        return "the fixed chip text does not read: " + error.message;
    }
    if (which == pkd::PackagedFile::Net &&
        !pkd::readPackagedFile(pkd::PackagedFile::Part, part, "part", design, error)) {
        return "the fixed part text does not read: " + error.message;
    }

    if (std::string problem = splitProblem(text); !problem.empty()) return problem;
    std::istringstream in{std::string(text)};
    bool read = pkd::readPackagedFile(which, in, "input", design, error);
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    if (read != (error.kind == pkdErrorKind::None)) return "result and error kind disagree";
    if (!read) {
        if (error.file != "input") return "error names the wrong file";
        if (error.line < 0 || static_cast<std::size_t>(error.line) > lines)
            return "error line outside the input";
        if (error.message.empty()) return "error without a message";
    }
    return designProblem(design);
}

}  // namespace pkd_fuzz
