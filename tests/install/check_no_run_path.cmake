# No program carries a run-time search path: all their libraries are the system's, and an empty
# entry of such a path (which CMake pads in to rewrite it on install) is the current folder.
#   -DREADELF=<readelf> -DPROGRAMS=<program;...>

foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${program}")
  endif()
  if(dynamic MATCHES "\\((RPATH|RUNPATH)\\)[^[]*\\[[^]]*\\]")
    message(FATAL_ERROR "${program} has a run-time search path: ${CMAKE_MATCH_0}")
  endif()
endforeach()
