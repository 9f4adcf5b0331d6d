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

# tf_add_fuzzer(NAME src... [LIBS lib...] [CORPUS dir...] [MAX_LEN bytes] [DEFINES def...] [DEPENDS target...]):
# a libFuzzer target, only with TF_FUZZ=ON and clang (the libraries it links are instrumented too, see the
# top CMakeLists.txt). Each joins the tf_fuzzers target and a CTest run labelled "fuzz" that fuzzes it for
# TF_FUZZ_SECONDS within TF_FUZZ_RSS_MB of memory (a single allocation past it counts as a crash), with
# inputs up to MAX_LEN bytes (4096 unless given), starting from the seed files in the CORPUS folders.
# DEPENDS names build targets that make seed folders (the compiled songs).
set(TF_FUZZ_SECONDS 60 CACHE STRING "Seconds each fuzz target runs under CTest")
set(TF_FUZZ_RSS_MB 2048 CACHE STRING "Memory limit of each fuzz run, in MB")
function(tf_add_fuzzer name)
  if(NOT TF_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "MAX_LEN" "LIBS;CORPUS;DEFINES;DEPENDS" ${ARGN})
  if(NOT T_MAX_LEN)
    set(T_MAX_LEN 4096)
  endif()
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ${T_DEFINES})
  if(NOT TARGET tf_fuzzers)
    add_custom_target(tf_fuzzers)
  endif()
  add_dependencies(tf_fuzzers ${name})
  foreach(dep ${T_DEPENDS})
    add_dependencies(${name} ${dep})
  endforeach()
  # New inputs go to a corpus in the build tree; the seed folders are only read.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${work})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${TF_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=${TF_FUZZ_RSS_MB}
                                -max_len=${T_MAX_LEN} -print_final_stats=1 ${work} ${T_CORPUS})
  math(EXPR limit "${TF_FUZZ_SECONDS} * 2 + 120")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()

# tf_fuzz_seed(FOLDER NAME TEXT...): writes a seed file made at configure time (inputs too large or too
# repetitive to keep in the repository) into ${TF_FUZZ_SEEDS}/FOLDER.
set(TF_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz-seeds)
function(tf_fuzz_seed folder name)
  string(JOIN "" text ${ARGN})
  file(MAKE_DIRECTORY ${TF_FUZZ_SEEDS}/${folder})
  file(WRITE ${TF_FUZZ_SEEDS}/${folder}/${name} "${text}")
endfunction()

# tf_fuzz_seed_file(FOLDER FILE...): copies shipped files into ${TF_FUZZ_SEEDS}/FOLDER, a seed folder of
# their own (libFuzzer takes folders).
function(tf_fuzz_seed_file folder)
  foreach(file ${ARGN})
    get_filename_component(base ${file} NAME)
    configure_file(${file} ${TF_FUZZ_SEEDS}/${folder}/${base} COPYONLY)
  endforeach()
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
