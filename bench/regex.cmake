# Wildcard matching of the Name filter over 100,000 generated names, next to the C
# library's matcher, and a wildcard with many stars over long names.
propflow_add_benchmark(regex_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/regex_bench.cpp LIBS regex)
