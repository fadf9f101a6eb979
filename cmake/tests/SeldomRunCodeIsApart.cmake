# Reads the section headers of a built program or library and fails unless the code run once at
# start-up and the seldom-run code lie in sections of their own, apart from the rest of the code.
# Run as: cmake -DREADELF=<readelf> -DBINARY=<file> -P SeldomRunCodeIsApart.cmake
execute_process(COMMAND ${READELF} -SW ${BINARY} OUTPUT_VARIABLE sections ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sections of ${BINARY} could not be read:\n${err}")
endif()
foreach(section .text .text.unlikely .text.startup)
  string(REPLACE "." "\\." pattern "${section}")
  if(NOT sections MATCHES " ${pattern} +PROGBITS")
    message(FATAL_ERROR "${BINARY} has no section ${section} of its own:\n${sections}")
  endif()
endforeach()
message(STATUS "the seldom-run code of ${BINARY} lies apart")
