# Runs holtwinder-cli on a copy of the fixture data directory and compares what it prints (and,
# where a case lists them, the files it writes) with the checked-in references.
#   CASE.args       the arguments, one per line
#   CASE.out        expected stdout            CASE.err  expected stderr (optional)
#   CASE.rc         expected exit status (optional, default 0)
#   CASE.files      names of written files to compare with CASE.files.d/<name> (optional)
# With HOLTWINDER_UPDATE_GOLDEN=1 in the environment the references are rewritten instead.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK}")

file(STRINGS "${CASE}.args" arguments ENCODING UTF-8)
execute_process(COMMAND "${CLI}" --data "${WORK}" ${arguments}
                OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE actual_rc)

set(update "$ENV{HOLTWINDER_UPDATE_GOLDEN}")
set(failures "")

function(check what actual reference)
  if(update)
    file(WRITE "${reference}" "${actual}")
    return()
  endif()
  if(EXISTS "${reference}")
    file(READ "${reference}" expected)
  else()
    set(expected "")
  endif()
  if(NOT actual STREQUAL expected)
    set(failures "${failures}\n--- ${what} differs from ${reference}\n--- got:\n${actual}\n--- expected:\n${expected}" PARENT_SCOPE)
  endif()
endfunction()

check("stdout" "${actual_out}" "${CASE}.out")
if(EXISTS "${CASE}.err" OR NOT actual_err STREQUAL "")
  check("stderr" "${actual_err}" "${CASE}.err")
endif()
if(EXISTS "${CASE}.rc" OR NOT actual_rc EQUAL 0)
  check("exit status" "${actual_rc}" "${CASE}.rc")
endif()
if(EXISTS "${CASE}.files")
  file(STRINGS "${CASE}.files" written)
  foreach(name IN LISTS written)
    if(update)
      file(COPY "${WORK}/${name}" DESTINATION "${CASE}.files.d")
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${name}" "${CASE}.files.d/${name}"
                      RESULT_VARIABLE differs)
      if(differs)
        set(failures "${failures}\n--- written file ${name} differs from ${CASE}.files.d/${name}")
      endif()
    endif()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
