propflow_add_benchmark(model_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/flow_file_bench.cpp LIBS model)
