# Every text the windows show has its translation in every language: lupdate reads the sources
# into a copy of each .ts file (as `update_translations` would), and a text that is new there, or
# still marked unfinished, fails the check with its English source named.
# -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DWORK=<scratch folder>
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
# The program's folders; the CLI's texts stay English.
file(GLOB source_dirs LIST_DIRECTORIES true ${SOURCE_DIR}/src/*)
list(FILTER source_dirs EXCLUDE REGEX "/cli$")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -tr-function-alias QT_TRANSLATE_NOOP+=HW_TR -locations none
                          -no-obsolete ${source_dirs} -ts ${copy}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  file(READ ${copy} text)
  # A text with a semicolon would be split as a CMake list.
  string(REPLACE ";" "&#59;" text "${text}")
  # <source>...</source> followed by an unfinished or empty translation.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation( type=\"unfinished\"[^>]*)?>(</translation>)?"
         messages "${text}")
  foreach(message IN LISTS messages)
    if(message MATCHES "type=\"unfinished\"" OR message MATCHES "></translation>$")
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
      string(APPEND faults "\n  ${name}: \"${source}\"")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Texts without a finished translation:${faults}")
endif()
