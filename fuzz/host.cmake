# The host's command line.
propflow_add_fuzzer(host_options_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/host_options_fuzz.cpp host_core)
