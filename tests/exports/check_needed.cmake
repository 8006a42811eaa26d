# Fails when the library needs libtinyxml2 at run time: the device has none.
#   cmake -DREADELF=<readelf> -DLIBRARY=<file> -P check_needed.cmake
execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read the dynamic section of ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(needed MATCHES "tinyxml2")
    message(FATAL_ERROR "${LIBRARY} needs a library the device lacks:\n${needed}")
endif()
message(STATUS "${LIBRARY} needs: ${needed}")
