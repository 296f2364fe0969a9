# holtwinder --help and its man page name the same options. --help must answer without a display,
# so it runs here with none. Qt's own --help-all is left out: the man page speaks of our options.
#   -DPROGRAM=<holtwinder> -DMAN_PAGE=<holtwinder.1>

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        "${PROGRAM}" --help
                OUTPUT_VARIABLE help_text ERROR_VARIABLE help_errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "holtwinder --help without a display failed with ${rc}:\n${help_errors}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" help_options "${help_text}")
list(REMOVE_ITEM help_options "--help-all")
list(REMOVE_DUPLICATES help_options)
list(SORT help_options)

file(STRINGS "${MAN_PAGE}" man_lines ENCODING UTF-8)
set(section "")
set(after_tp FALSE)
set(man_options "")
foreach(line IN LISTS man_lines)
  if(line MATCHES "^\\.SH +\"?([A-Z ]+)\"?")
    set(section "${CMAKE_MATCH_1}")
  elseif(line STREQUAL ".TP")
    set(after_tp TRUE)
    continue()
  elseif(after_tp AND section STREQUAL "OPTIONS" AND line MATCHES "^\\\\fB\\\\-\\\\-([a-z\\\\-]+)\\\\fR")
    string(REPLACE "\\" "" option "--${CMAKE_MATCH_1}")
    list(APPEND man_options "${option}")
  endif()
  set(after_tp FALSE)
endforeach()
list(SORT man_options)

if(NOT help_options STREQUAL man_options)
  message(FATAL_ERROR "holtwinder --help names [${help_options}], its man page [${man_options}]")
endif()
message(STATUS "holtwinder --help and holtwinder.1 both name: ${help_options}")
