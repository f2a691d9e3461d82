#pragma once

#include "cli/command_line.h"

// The commands of propflow. Each answers its exit status and reports its errors and
// refusals on standard error itself.
int runList(const CommandLine& line);
int runSet(const CommandLine& line);
int runRename(const CommandLine& line);
int runMove(const CommandLine& line);
int runRemove(const CommandLine& line);
int runImport(const CommandLine& line);
int runWrite(const CommandLine& line);
int runCheck(const CommandLine& line);
