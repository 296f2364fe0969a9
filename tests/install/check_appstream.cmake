# Installs the build into a scratch prefix and has appstreamcli validate the metainfo file alone
# and then the install tree (metainfo, desktop entry and icon together), without the network.
#   -DBUILD=<build dir> -DWORK=<scratch dir> -DAPPSTREAMCLI=<appstreamcli>
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/usr"
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()
file(GLOB metainfo "${WORK}/usr/share/metainfo/*.metainfo.xml")
if(NOT metainfo)
  message(FATAL_ERROR "no metainfo file installed in ${WORK}/usr/share/metainfo")
endif()
foreach(command "validate;--no-net;${metainfo}" "validate-tree;--no-net;${WORK}")
  execute_process(COMMAND ${APPSTREAMCLI} ${command} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  message(STATUS "appstreamcli ${command}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli ${command} failed")
  endif()
endforeach()
