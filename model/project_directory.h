#pragma once

#include <string>

// Where the table's files are, from the work directory that the dialog and the command
// line are given. Paths are joined as text in Windows form, with no test of what the
// given path ends with; the file layer resolves them.

// The project directory of a work directory: the work directory's text followed by
// "\..\..\..\", three levels up. The project holds tqxsetup/propflow.txt.
std::string projectDirectoryOf(const std::string& workDirectory);

// Why the module cannot work in `workDirectory`, or "" when it can. Its project directory
// must not be the root of the file system, as it is for a work directory fewer than four
// levels deep (or one that climbs there, or an empty one): the table would be made in the
// root's tqxsetup directory. The answer is the message shown to the user: it names the
// work directory as given and says why.
std::string workDirectoryProblem(const std::string& workDirectory);

// The extract control file that OK writes: workDirectory + "\zodID.txt".
std::string extractFilePathOf(const std::string& workDirectory);

// The property-flow file that OK writes: projectDirectory + "tqxsetup\propflow.txt".
std::string flowFilePathOf(const std::string& projectDirectory);

// The directory that a packaged design next to `workDirectory` would be in: the work
// directory up to and including its last separator ("\" or "/"), then "packaged".
std::string packagedDirectoryOf(const std::string& workDirectory);
