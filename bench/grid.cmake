# Filling, editing the shape of, and sorting a 100,000-row property grid.
propflow_add_benchmark(grid_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/grid_bench.cpp LIBS grid)
