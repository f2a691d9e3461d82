#include "platform/pkd/field_splitter.h"

namespace pkd {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Tab is a separator; every other control byte means the file is not text.
bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

// Reads the quoted value that starts after the opening quote at `at` into `field`;
// false with `message` set when it breaks the rules. A value without escapes is copied
// in one piece.
bool readQuoted(std::string_view line, std::size_t& at, std::string& field, std::string& message) {
    field.clear();
    for (;;) {
        const std::size_t stop = line.find_first_of("\"\\", at);
        if (stop == std::string_view::npos) {
            message = "unterminated quoted value";
            return false;
        }
        field.append(line.substr(at, stop - at));
        at = stop + 1;
        if (line[stop] == '"') break;
        if (at == line.size() || (line[at] != '"' && line[at] != '\\')) {
            message = "unknown escape in quoted value (only \\\" and \\\\)";
            return false;
        }
        field += line[at++];
    }
    if (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
        message = "text right after a closing quote";
        return false;
    }
    return true;
}

}  // namespace

bool splitFields(std::string_view line, std::vector<std::string>& fields, std::string& message) {
    for (char c : line) {
        if (isControl(c)) {
            fields.clear();
            message = "control character in line";
            return false;
        }
    }
    // The strings of earlier lines are reused, so that a file's fields cost no
    // allocation per line.
    std::size_t count = 0;
    const auto nextField = [&]() -> std::string& {
        if (count == fields.size()) fields.emplace_back();
        return fields[count++];
    };
    std::size_t at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') break;
        std::string& field = nextField();
        if (line[at] == '"') {
            ++at;
            if (!readQuoted(line, at, field, message)) return false;
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
            if (line[at] == '"') {
                message = "quote inside an unquoted value";
                return false;
            }
            ++at;
        }
        field.assign(line.substr(start, at - start));
    }
    fields.resize(count);
    return true;
}

}  // namespace pkd
