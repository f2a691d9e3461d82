propflow_add_benchmark(model_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/text_diff_bench.cpp LIBS model)
