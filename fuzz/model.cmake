propflow_add_fuzzer(flow_file_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_fuzz.cpp model)
propflow_add_fuzzer(pasted_rows_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/pasted_rows_fuzz.cpp model)
