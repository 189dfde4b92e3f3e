# The unit suite: one program of every test beside the code, on the data files in DATA_DIR. The
# folders it reads are named as the suite sees them: behind TEST_PATH_PREFIX (the drive under
# which wine shows the build machine's files, for the Windows build).
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/editor/*_test.cpp
     ${CMAKE_SOURCE_DIR}/platform/*_test.cpp ${CMAKE_SOURCE_DIR}/assets/*_test.cpp
     ${CMAKE_SOURCE_DIR}/scroller/*_test.cpp ${CMAKE_SOURCE_DIR}/reeltool/*_test.cpp
     ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
# The web machine's own code, built for the host against a stand-in for its page.
add_executable(veldamor_tests ${TEST_SOURCES} tests/test_support.cpp tests/reviewed_picture.cpp
               platform/web_machine.cpp tests/web_page/web_page.cpp)
set_source_files_properties(platform/web_machine.cpp PROPERTIES INCLUDE_DIRECTORIES
                            ${CMAKE_SOURCE_DIR}/tests/web_page)
target_link_libraries(veldamor_tests PRIVATE veldamor_assets veldamor_scroller veldamor_reeltool
                      GTest::gtest_main)
target_compile_definitions(veldamor_tests PRIVATE VELDAMOR_TEST_DATA_DIR="${TEST_PATH_PREFIX}${DATA_DIR}"
                           VELDAMOR_TEST_PICTURE_DIR="${TEST_PATH_PREFIX}${CMAKE_SOURCE_DIR}/tests/pictures"
                           VELDAMOR_SOURCE_DIR="${TEST_PATH_PREFIX}${CMAKE_SOURCE_DIR}"
                           VELDAMOR_TEST_OUTPUT_DIR="${TEST_PATH_PREFIX}${CMAKE_BINARY_DIR}")
