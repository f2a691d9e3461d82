propflow_add_fuzzer(pkd_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/pkd_fuzz.cpp pkd)
