# The regular-expression engine and the wildcard patterns, fed arbitrary pattern and text
# bytes. Seed corpus: fuzz/corpus/regex/.
propflow_add_fuzzer(regex_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/regex_fuzz.cpp regex)
