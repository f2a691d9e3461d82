#pragma once

// Library-wide set-up of the container library.
class kclLib {
  public:
    // Prepares the library; callers run it before any list is used, and again whenever
    // they like. `debug` asks for extra checking. This stand-in keeps no library-wide
    // state, so there is nothing to prepare.
    static void init(bool debug);
};
