#include "platform/pkd/field_splitter.h"

namespace pkd {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Tab is a separator; every other control byte means the file is not text.
bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

}  // namespace

bool splitFields(std::string_view line, std::vector<std::string>& fields, std::string& message) {
    fields.clear();
    for (char c : line) {
        if (isControl(c)) {
            message = "control character in line";
            return false;
        }
    }
    std::size_t at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') return true;
        std::string field;
        if (line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                char c = line[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (at == line.size() || (line[at] != '"' && line[at] != '\\')) {
                        message = "unknown escape in quoted value (only \\\" and \\\\)";
                        return false;
                    }
                    c = line[at++];
                }
                field += c;
            }
            if (!closed) {
                message = "unterminated quoted value";
                return false;
            }
            if (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                message = "text right after a closing quote";
                return false;
            }
        } else {
            while (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                if (line[at] == '"') {
                    message = "quote inside an unquoted value";
                    return false;
                }
                field += line[at++];
            }
        }
        fields.push_back(std::move(field));
    }
    return true;
}

}  // namespace pkd
