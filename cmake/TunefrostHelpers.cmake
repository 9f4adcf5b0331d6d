# Small helpers shared by the project's CMake files.

# tf_add_test(NAME src... [LIBS lib...]): one GoogleTest executable registered with CTest.
function(tf_add_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${TF_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TF_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             TF_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                             TF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# tf_add_benchmark(NAME src... [LIBS lib...]): a Google Benchmark program; built, not run by CTest.
function(tf_add_benchmark name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${TF_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TF_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# tf_add_fuzzer(NAME src... [LIBS lib...] [CORPUS dir]): a libFuzzer target, only with TF_FUZZ=ON and clang.
# Each joins the tf_fuzzers target and a CTest run labelled "fuzz" that fuzzes it for TF_FUZZ_SECONDS,
# starting from the seed files in CORPUS (`make fuzz`).
set(TF_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzz target runs under CTest")
function(tf_add_fuzzer name)
  if(NOT TF_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "CORPUS" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(NOT TARGET tf_fuzzers)
    add_custom_target(tf_fuzzers)
  endif()
  add_dependencies(tf_fuzzers ${name})
  # New inputs go to a corpus in the build tree; the seed folder in the sources is only read.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${work})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${TF_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=1024
                                ${work} ${T_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# Subdirectories with a CMakeLists.txt, in name order, so areas join the build without editing a shared file.
function(tf_add_all_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
