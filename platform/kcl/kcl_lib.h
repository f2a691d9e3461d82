#pragma once

// Library-wide set-up of the container library.
class kclLib {
  public:
    // Prepares the library; must run before any list is used. Calling it again is
    // harmless. `debug` asks for extra checking, which this stand-in does not need.
    static void init(bool debug);
    // Whether init has run at least once.
    static bool initialized();
};
