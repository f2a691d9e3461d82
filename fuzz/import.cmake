propflow_add_fuzzer(extract_import_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/extract_import_fuzz.cpp model)
# The three packaged files loaded and imported into a table.
propflow_add_fuzzer(packaged_import_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/packaged_import_fuzz.cpp
                    model)
