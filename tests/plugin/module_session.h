#pragma once

#include <filesystem>
#include <string>

#include "host/properties_host.h"
#include "tests/support/temp_dir.h"

// The plug-in module as the host loads it: from the build's staged installation
// directory, once per test program (its start-up registers it for good). The site
// default that the module copies into a project without a table is the one this test
// program puts first on the search path: a header line and no entries.
PropertiesOutcome runOnProperties(const std::string& workDirectory);

// A project made for one test: `root` holds tqxsetup/ and the work directory three
// levels below it.
struct TestProject {
    explicit TestProject(const TempDir& temp);

    // Writes the project's propflow.txt.
    void writeTable(const std::string& contents) const;
    std::string readTable() const;
    std::string readExtractFile() const;

    std::filesystem::path root;
    std::filesystem::path workDirectory;
    std::filesystem::path tablePath;
    std::filesystem::path extractPath;
};

inline constexpr const char* kTableHeader =
    "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";
