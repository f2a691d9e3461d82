# Wildcard matching of the Name filter over 100,000 generated names, next to the C
# library's matcher, and a wildcard with many stars over long names.
propflow_add_benchmark(regex_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/regex_bench.cpp LIBS regex)
# The matcher's goals as ratios to fnmatch on the same names, measured in one run.
propflow_add_ratio_benchmark(regex_goals SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/regex_goals.cpp LIBS regex)
