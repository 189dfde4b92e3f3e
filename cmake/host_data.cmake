# The data folder of a desktop build, for the builds that take their data files from one.
set(VELDAMOR_HOST_DATA "" CACHE PATH "The data folder of a desktop build")
if(NOT EXISTS ${VELDAMOR_HOST_DATA}/vld.002)
  message(FATAL_ERROR "No data files in '${VELDAMOR_HOST_DATA}': build the desktop first and pass "
                      "-DVELDAMOR_HOST_DATA=BUILD/data")
endif()
