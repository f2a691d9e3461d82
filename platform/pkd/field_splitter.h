#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pkd {

// Splits one line of a packaged file into its fields: blanks (space, tab) separate
// fields, a field is a bare word or a value in double quotes (\" and \\ stand for " and
// \), and '#' outside quotes starts a comment that runs to the end of the line. A line of
// only blanks and comments gives no fields. Returns false with `message` set (and
// `fields` in no particular state) when the line breaks these rules or holds a control byte.
bool splitFields(std::string_view line, std::vector<std::string>& fields, std::string& message);

}  // namespace pkd
