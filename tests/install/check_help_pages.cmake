# Installs the build into a scratch prefix and checks that the help book is there in both of its
# languages: every English page of resources/help in share/doc/holtwinder/help, and its German
# page in share/doc/holtwinder/help/de.
#   -DBUILD=<build dir> -DWORK=<scratch dir> -DHELP=<resources/help>
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/usr"
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()
file(GLOB pages RELATIVE "${HELP}" "${HELP}/*.html")
if(NOT pages)
  message(FATAL_ERROR "no help pages found in ${HELP}")
endif()
set(installed "${WORK}/usr/share/doc/holtwinder/help")
set(missing)
foreach(page IN LISTS pages)
  foreach(file "${page}" "de/${page}")
    if(NOT EXISTS "${installed}/${file}")
      list(APPEND missing "${file}")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "help pages not installed in ${installed}: ${missing}")
endif()
list(LENGTH pages count)
message(STATUS "${count} help pages installed in English and in German")
