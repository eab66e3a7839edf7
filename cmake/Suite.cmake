# Build helpers shared by every folder.

# suite_embed_texts(<target> <namespace> <files...>)
# Compiles the text files into <target> so a program carries its help texts
# inside itself. Generates <namespace>::embeddedText(name) returning the
# content of the file with that base name ("manual.txt"), or "" if none.
function(suite_embed_texts target ns)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_texts.cpp)
  set(body "#include <string>\n#include <cstring>\nnamespace ${ns} {\nstd::string embeddedText(const std::string& name) {\n")
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE)
    get_filename_component(base ${f} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${abs})
    file(READ ${abs} hex HEX)
    string(LENGTH "${hex}" hexlen)
    if(hexlen GREATER 0)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    else()
      set(bytes "")
    endif()
    string(APPEND body "  if (name == \"${base}\") { static const char d[] = {${bytes} 0}; return std::string(d, sizeof d - 1); }\n")
  endforeach()
  string(APPEND body "  return {};\n}\n}\n")
  file(WRITE ${out}.tmp "${body}")
  configure_file(${out}.tmp ${out} COPYONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()

# suite_test(<name> <sources...> LIBS <libs...>)
# A GoogleTest binary run by CTest from the project root, so tests can read
# ../shared/data and data/ by relative path.
function(suite_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# suite_scenario(<name> PROGRAM <target> SCRIPT <file> EXPECT <file> [CHECK <file>])
# Runs a built program with --script in a fresh, short work folder under /tmp
# that holds the links data -> the project's data/ and shared -> ../shared/data
# (copied to build/scenarios/<name> afterwards), compares
# the transcript (stdout, exit code appended as "exit: N") with EXPECT, then
# runs the optional CHECK shell script in the work folder (it may test the
# files the run wrote).
function(suite_scenario name)
  cmake_parse_arguments(S "" "PROGRAM;SCRIPT;EXPECT;CHECK" "" ${ARGN})
  get_filename_component(script ${S_SCRIPT} ABSOLUTE)
  get_filename_component(expect ${S_EXPECT} ABSOLUTE)
  set(check "")
  if(S_CHECK)
    get_filename_component(check ${S_CHECK} ABSOLUTE)
  endif()
  add_test(NAME scenario.${name}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run_scenario.sh $<TARGET_FILE:${S_PROGRAM}>
                   ${script} ${expect} ${CMAKE_BINARY_DIR}/scenarios/${name} ${CMAKE_SOURCE_DIR} "${check}")
  # 77: the scenario needs ../shared/data, which is absent.
  set_tests_properties(scenario.${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# suite_scenarios(<prefix> PROGRAM <target> FOLDER <folder> NAMES <names...>)
# One suite_scenario per name, called <prefix><name> (test scenario.<prefix><name>),
# reading <folder>/<name>.script and <name>.expected, and <name>.check where
# that file exists.
function(suite_scenarios prefix)
  cmake_parse_arguments(S "" "PROGRAM;FOLDER" "NAMES" ${ARGN})
  get_filename_component(folder ${S_FOLDER} ABSOLUTE)
  foreach(s ${S_NAMES})
    set(check "")
    if(EXISTS ${folder}/${s}.check)
      set(check CHECK ${folder}/${s}.check)
    endif()
    suite_scenario(${prefix}${s} PROGRAM ${S_PROGRAM}
                   SCRIPT ${folder}/${s}.script EXPECT ${folder}/${s}.expected ${check})
  endforeach()
endfunction()

# suite_executable(<name> SOURCES <files...> [LIBS <libs...>] [DEFINES <defs...>]
#                  [FOLDER <folder>])
# An executable in build/bin, or in build/<folder> when FOLDER is given.
function(suite_executable name)
  cmake_parse_arguments(E "" "FOLDER" "SOURCES;LIBS;DEFINES" ${ARGN})
  add_executable(${name} ${E_SOURCES})
  target_link_libraries(${name} PRIVATE ${E_LIBS})
  if(E_DEFINES)
    target_compile_definitions(${name} PRIVATE ${E_DEFINES})
  endif()
  if(E_FOLDER)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${E_FOLDER})
  endif()
endfunction()

# suite_benchmark(<name> [LIBS <libs...>])
# The Google Benchmark binary built from bench/<name>.cpp into build/bench.
option(SUITE_BENCHMARKS "Build the benchmarks (off in the sanitizer and fuzzing builds)" ON)
function(suite_benchmark name)
  if(NOT SUITE_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  suite_executable(${name} SOURCES ${CMAKE_SOURCE_DIR}/bench/${name}.cpp
                   LIBS ${B_LIBS} benchmark::benchmark FOLDER bench)
endfunction()

# suite_program(<name> SOURCES <files...> HELP_NAMESPACE <namespace> HELP <files...>)
# A program of the suite: <name>_core, a library of its computations, drawings
# and logic (no Qt) with its help texts compiled in, and the program <name>
# built from main.cpp on the Qt layer.
function(suite_program name)
  cmake_parse_arguments(P "" "HELP_NAMESPACE" "SOURCES;HELP" ${ARGN})
  add_library(${name}_core STATIC ${P_SOURCES})
  target_link_libraries(${name}_core PUBLIC suite_common)
  suite_embed_texts(${name}_core ${P_HELP_NAMESPACE} ${P_HELP})
  suite_executable(${name} SOURCES main.cpp LIBS ${name}_core suite_qt)
endfunction()
