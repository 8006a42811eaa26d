# Fails unless the library's dynamic symbol table defines exactly the entry points
# listed: an Android library shows the app its entry points and nothing of its inside.
#   cmake -DNM=<nm> -DLIBRARY=<file> "-DEXPECTED=a;b;c" -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE table RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed)
    message(FATAL_ERROR "cannot read the dynamic symbols of ${LIBRARY}: ${error}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(defined)
foreach(line ${lines})
    # "name type value size"; a versioned name ends in "@VERSION".
    string(REGEX MATCH "^[^ @]+" name "${line}")
    if(name)
        list(APPEND defined ${name})
    endif()
endforeach()
list(SORT defined)
list(REMOVE_DUPLICATES defined)
set(extra ${defined})
list(REMOVE_ITEM extra ${EXPECTED})
set(missing ${EXPECTED})
list(REMOVE_ITEM missing ${defined})
list(LENGTH defined count)
if(extra OR missing)
    string(REPLACE ";" "\n  " extra_text "${extra}")
    string(REPLACE ";" "\n  " missing_text "${missing}")
    message(FATAL_ERROR "${LIBRARY} defines ${count} dynamic symbols\nnot entry points:\n  ${extra_text}\n"
                        "entry points missing:\n  ${missing_text}")
endif()
message(STATUS "${LIBRARY}: exactly its ${count} entry points")
