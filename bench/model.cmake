propflow_add_benchmark(model_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text_diff_bench.cpp LIBS model)
# The model's goals as ratios to their baselines, measured in one run.
propflow_add_ratio_benchmark(model_goals SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/model_goals.cpp LIBS model)
# The importers' goals: extract and packaged imports of a million lines or records.
propflow_add_ratio_benchmark(import_goals SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/import_goals.cpp LIBS model)
