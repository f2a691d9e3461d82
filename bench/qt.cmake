# Opening, scrolling and editing a 100,000-row grid in the Qt grid view (offscreen).
propflow_add_benchmark(qt_grid_view_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/qt_grid_view_bench.cpp
    LIBS qt_toolkit)
