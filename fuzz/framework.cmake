# The safe writer against what stands at its target and failing writes.
propflow_add_fuzzer(safe_file_writer_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/safe_file_writer_fuzz.cpp
                    framework_files)
# Path resolution, with the project directory and the table's file paths made from it.
propflow_add_fuzzer(windows_path_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/windows_path_fuzz.cpp model)
