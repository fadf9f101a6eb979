# Configures a project whose one module has no sources and fails unless the configuration says
# so. Run as: cmake -DZV_ROOT=<source root> -DWORK=<scratch folder> -P EmptyModuleIsReported.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${ZV_ROOT}/cmake/tests/EmptyModule -B ${WORK} -G Ninja -DZV_ROOT=${ZV_ROOT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the project did not configure:\n${out}${err}")
endif()
# CMake wraps a warning's text at a width, so where the lines break depends on the folder's length.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${err}")
if(NOT flat MATCHES "Nothing has no sources in [^ ]+ \\(src\\): it is built as an empty library")
  message(FATAL_ERROR "an empty module was linked without a word:\n${out}${err}")
endif()
message(STATUS "the empty module is reported")
