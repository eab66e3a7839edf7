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
# Runs a built program with --script in a fresh work folder that holds the
# links data -> the project's data/ and shared -> ../shared/data, compares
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
endfunction()
