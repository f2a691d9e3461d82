# Opening, scrolling and editing a 100,000-row grid in the Qt grid view (offscreen).
propflow_add_benchmark(qt_grid_view_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/qt_grid_view_bench.cpp
    LIBS qt_toolkit)
# The Qt dialog's goals: opening on 1,000,000 entries, and Apply against headless.
propflow_add_ratio_benchmark(qt_dialog_goals
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/qt_dialog_goals.cpp
    LIBS host_core headless_toolkit qt_toolkit grid framework)
target_compile_definitions(qt_dialog_goals PRIVATE
    PROPFLOW_STAGED_MODULE="$<TARGET_FILE:propflow_setup>")
add_dependencies(qt_dialog_goals propflow_setup)
