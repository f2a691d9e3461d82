propflow_add_fuzzer(flow_file_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_fuzz.cpp model)
# Loading, saving and the first-time copy on disk, through the safe writer.
propflow_add_fuzzer(flow_file_disk_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_disk_fuzz.cpp model)
