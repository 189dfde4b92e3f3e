# The Windows build, cross-built with mingw-w64 (cmake/mingw-w64.cmake): the data files come from
# a desktop build (VELDAMOR_HOST_DATA), since a host program draws them; the unit suite runs
# under wine.
set(VELDAMOR_HOST_DATA "" CACHE PATH "The data folder of a desktop build")
if(NOT EXISTS ${VELDAMOR_HOST_DATA}/vld.002)
  message(FATAL_ERROR "No data files in '${VELDAMOR_HOST_DATA}': build the desktop first and pass "
                      "-DVELDAMOR_HOST_DATA=BUILD/data")
endif()
# Beside the programs, where they look for them (as in the desktop's build tree).
set(DATA_DIR ${CMAKE_BINARY_DIR}/data)
add_custom_target(data_files ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELDAMOR_HOST_DATA} ${DATA_DIR}
  COMMENT "Copying the data files of the desktop build")
# Printing goes through the Windows spooler.
target_link_libraries(veldamor_platform PUBLIC winspool)

if(VELDAMOR_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  # Under wine the build machine's files are on drive Z:.
  set(TEST_PATH_PREFIX "Z:")
  include(cmake/unit_tests.cmake)
  add_dependencies(veldamor_tests data_files)
  # One run of the whole suite: wine starts once, not once a test.
  add_test(NAME unit_suite COMMAND veldamor_tests)
endif()
