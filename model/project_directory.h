#pragma once

#include <string>

// The project directory of a work directory: the work directory's text followed by
// "\..\..\..\", three levels up, joined as text with no test of what the path ends with.
// The project holds tqxsetup/propflow.txt; the work directory gets zodID.txt.
std::string projectDirectoryOf(const std::string& workDirectory);
