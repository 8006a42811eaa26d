# Fails when the actions phase lost its prefetches: the compiler drops a call to a function
# that does nothing but prefetch, and nothing else would notice but the benchmark.
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<engine library> -P check_prefetch.cmake
set(function _ZN3eng11run_actionsERNS_8Director4ImplEdm)
if(OBJDUMP MATCHES "llvm")
    set(only --disassemble-symbols=${function})
else()
    set(only --disassemble=${function})
endif()
execute_process(COMMAND ${OBJDUMP} -d ${only} ${LIBRARY}
                OUTPUT_VARIABLE code RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR NOT code MATCHES "<${function}>:")
    message(FATAL_ERROR "cannot disassemble ${function} in ${LIBRARY}")
endif()
# x86 prefetcht0 / prefetchw, arm prfm.
string(REGEX MATCHALL "(prefetch[a-z0-9]*|prfm)[ \t]" prefetches "${code}")
list(LENGTH prefetches count)
if(count EQUAL 0)
    message(FATAL_ERROR "run_actions in ${LIBRARY} asks ahead for nothing: its prefetches were compiled away")
endif()
message(STATUS "run_actions prefetches ${count} times a step")
