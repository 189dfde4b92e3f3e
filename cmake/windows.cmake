# The Windows build, cross-built with mingw-w64 (cmake/mingw-w64.cmake): the data files come from
# a desktop build (VELDAMOR_HOST_DATA), since a host program draws them; the unit suite runs
# under wine.
include(cmake/host_data.cmake)
# Beside the programs, where they look for them (as in the desktop's build tree).
set(DATA_DIR ${CMAKE_BINARY_DIR}/data)
add_custom_target(data_files ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELDAMOR_HOST_DATA} ${DATA_DIR}
  COMMENT "Copying the data files of the desktop build")
# The programs' icon, from the desktop's 64 x 64 picture, in each program: Explorer, the taskbar
# and the window show it; the package's shortcuts and installer take the same file.
find_program(VELDAMOR_CONVERT convert REQUIRED)
set(WINDOWS_ICON ${CMAKE_BINARY_DIR}/veldamor.ico)
add_custom_command(
  OUTPUT ${WINDOWS_ICON}
  COMMAND ${VELDAMOR_CONVERT} ${VELDAMOR_HOST_DATA}/veldamor.png -define icon:auto-resize=64,48,32,16
          ${WINDOWS_ICON}
  DEPENDS ${VELDAMOR_HOST_DATA}/veldamor.png
  COMMENT "Drawing the programs' icon")
enable_language(RC)
file(WRITE ${CMAKE_BINARY_DIR}/veldamor_icon.rc "1 ICON \"${WINDOWS_ICON}\"\n")
set_source_files_properties(${CMAKE_BINARY_DIR}/veldamor_icon.rc PROPERTIES OBJECT_DEPENDS ${WINDOWS_ICON})
target_sources(vldedit PRIVATE ${CMAKE_BINARY_DIR}/veldamor_icon.rc)
target_sources(scroller PRIVATE ${CMAKE_BINARY_DIR}/veldamor_icon.rc)
# Printing goes through the Windows spooler.
target_link_libraries(veldamor_platform PUBLIC winspool)

if(VELDAMOR_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  # Under wine the build machine's files are on drive Z:.
  set(TEST_PATH_PREFIX "Z:")
  include(cmake/unit_tests.cmake)
  add_dependencies(veldamor_tests data_files)
  # The suite in a few runs side by side, each a share of its tests (googletest's shards): wine
  # starts once a share, not once a test, and the shares keep every core busy.
  set(VELDAMOR_TEST_SHARDS 4 CACHE STRING "How many runs the unit suite is shared among")
  math(EXPR last_shard "${VELDAMOR_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME unit_suite_${shard} COMMAND veldamor_tests)
    set_tests_properties(unit_suite_${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${VELDAMOR_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endif()
