propflow_add_benchmark(setup_dialog_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/setup_dialog_bench.cpp
    LIBS host_core headless_toolkit grid framework)
target_compile_definitions(setup_dialog_bench PRIVATE
    PROPFLOW_STAGED_MODULE="$<TARGET_FILE:propflow_setup>")
add_dependencies(setup_dialog_bench propflow_setup)
# The dialog's goals as ratios to their baselines, measured in one run.
propflow_add_ratio_benchmark(setup_dialog_goals
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/setup_dialog_goals.cpp
    LIBS host_core headless_toolkit grid framework)
target_compile_definitions(setup_dialog_goals PRIVATE
    PROPFLOW_STAGED_MODULE="$<TARGET_FILE:propflow_setup>")
add_dependencies(setup_dialog_goals propflow_setup)
