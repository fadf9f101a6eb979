# Reads the shared libraries a built program names and fails when one of them is a library that
# the program links into itself. Run as:
#   cmake -DREADELF=<readelf> -DBINARY=<file> -DLINKED_IN=<name,name,...> -P NoSharedFormOfLinkedIn.cmake
execute_process(COMMAND ${READELF} -dW ${BINARY} OUTPUT_VARIABLE dynamic ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the dynamic section of ${BINARY} could not be read:\n${err}")
endif()
string(REPLACE "," ";" libraries "${LINKED_IN}")
if(NOT libraries)
  message(FATAL_ERROR "${BINARY} links none of our libraries into itself")
endif()
foreach(library IN LISTS libraries)
  if(dynamic MATCHES "\\[lib${library}\\.so")
    message(FATAL_ERROR "${BINARY} links ${library} into itself and names its shared library as well:\n${dynamic}")
  endif()
endforeach()
list(LENGTH libraries count)
message(STATUS "${BINARY} holds ${count} libraries, none of them also shared")
