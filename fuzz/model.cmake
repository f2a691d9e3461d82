propflow_add_fuzzer(flow_file_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_fuzz.cpp model)
# Loading, saving and the first-time copy on disk, through the safe writer.
propflow_add_fuzzer(flow_file_disk_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_disk_fuzz.cpp model)
# The rules of typed property names, with both files of an accepted one.
propflow_add_fuzzer(name_rules_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/name_rules_fuzz.cpp model)
# Rows pasted into the setup dialog from the clipboard.
propflow_add_fuzzer(pasted_rows_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/pasted_rows_fuzz.cpp model)
