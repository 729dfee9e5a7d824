# tests/ mirrors src/. One core test program per subsystem folder
# (tests/<folder>/*.cpp, labelled "core", no display), and one window test
# program for every tests/<folder>/ui/ together (ui_tests, labelled "ui": the
# test script runs ctest under xvfb-run), so that a test leaving state behind
# shows in the others.
#
# Every window test runs on a display of its own with a window manager
# (scripts/ui-display): real key presses go to whatever window holds the
# keyboard, so two tests must never share a display, and only a window
# manager raises, activates and focuses windows as a desktop does.
#
# tests/support/ holds what the test programs share: the scripted operator
# (prompter, clock, exit) in quorvia_fakes, which the fuzz targets use too and
# which needs no test framework; the meet fixtures and main() in
# quorvia_testsupport; and tests/support/ui/ the window-test helpers.
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(quorvia_fakes STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ScriptedPrompter.cpp)
target_include_directories(quorvia_fakes PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(quorvia_fakes PUBLIC quorvia_core)

file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
list(REMOVE_ITEM _support ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ScriptedPrompter.cpp)
add_library(quorvia_testsupport STATIC ${_support})
target_link_libraries(quorvia_testsupport PUBLIC quorvia_fakes GTest::gtest GTest::gmock)
target_compile_definitions(quorvia_testsupport PUBLIC
  QV_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")

function(quorvia_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE quorvia_testsupport ${T_LIBS})
  if(QV_SANITIZE)
    # Under the sanitizers every process start is slow: run each program whole.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ${T_LABEL})
  endif()
endfunction()

set(_ui_tests "")
file(GLOB _test_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/tests/*)
foreach(dir ${_test_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(area ${dir} NAME)
  if(area STREQUAL "data")
    continue()
  endif()
  file(GLOB _ui CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  list(APPEND _ui_tests ${_ui})
  if(area STREQUAL "support")
    continue()
  endif()
  file(GLOB _tests CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(_tests)
    quorvia_add_test(${area}_tests LABEL core SOURCES ${_tests})
  endif()
endforeach()
if(_ui_tests AND NOT QV_CORE_ONLY)
  # The page tests print to PDF files through cairo, as a printer would.
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  set(_ui_display ${CMAKE_CURRENT_SOURCE_DIR}/scripts/ui-display)
  add_executable(ui_tests ${_ui_tests})
  target_link_libraries(ui_tests PRIVATE quorvia_testsupport quorvia_ui PkgConfig::CAIRO)
  # The toolkit's and the test framework's headers are most of what a window
  # test file costs to compile: they are read once for all of them.
  target_precompile_headers(ui_tests PRIVATE <wx/wx.h> <gtest/gtest.h> <gmock/gmock.h>)
  # Every window test runs once, in one of a few programs side by side, each
  # taking every QV_UI_PARTS-th test in the order the program lists them and
  # running them in one process on a display of its own: a test that leaves
  # state behind (a window left open, a setting changed) meets the ones after
  # it in its part, and a test that only passes after another has run fails,
  # its part starting without that one. A test that fails in its part is run
  # again alone (scripts/ui-part): it fails the run when it fails alone too,
  # and is named at the end when it then passes (a loaded machine's late
  # window manager, or state another test left). A single test is run as
  # ever: scripts/ui-display build/ui_tests --gtest_filter=...
  #
  # The parts also write the pictures of every window, in English and French,
  # for a person to look at: each picture is one test's, so parts side by side
  # never write one file.
  set(QV_UI_PARTS 8 CACHE STRING "How many window test programs run side by side")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
  math(EXPR _last_part "${QV_UI_PARTS} - 1")
  foreach(part RANGE ${_last_part})
    add_test(NAME ui_tests_part_${part} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/ui-part $<TARGET_FILE:ui_tests>)
    # The main road alone takes most of a minute on a loaded machine: a part
    # gets a limit of its own above the core tests'.
    set_tests_properties(ui_tests_part_${part} PROPERTIES LABELS ui COST 1000 TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${QV_UI_PARTS};GTEST_SHARD_INDEX=${part};QV_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots")
  endforeach()
endif()

# The layers of src/: a core file includes only its own folder and lower
# ones, a window file also the window files of its own and lower folders.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/layers --check)
  set_tests_properties(layers PROPERTIES LABELS core)
endif()
