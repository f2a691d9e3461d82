propflow_add_fuzzer(flow_file_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_fuzz.cpp model)
