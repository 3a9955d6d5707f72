# Plays one journey script with the hall, headless, on a writable folder of its own that starts empty each time.
# Run as: cmake -DHALL=<program> -DSCRIPT=<file> -DWORK=<folder> -P run.cmake
# The script's leading comment lines "# practice: name=value ..." choose the practice servers' scenario; a line
# "# hall: --restricted" starts the hall in the restricted display mode.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
# UTF-8, or a comment line with Chinese in it would end the leading comments early.
file(STRINGS ${SCRIPT} _lines ENCODING UTF-8)
set(_scenario "")
set(_options "")
foreach(_line IN LISTS _lines)
  if(NOT _line MATCHES "^#")
    break()
  endif()
  if(_line MATCHES "^#[ \t]*practice:(.*)$")
    string(STRIP "${CMAKE_MATCH_1}" _pairs)
    string(APPEND _scenario " ${_pairs}")
  endif()
  if(_line MATCHES "^#[ \t]*hall:.*--restricted")
    list(APPEND _options --restricted)
  endif()
endforeach()
string(STRIP "${_scenario}" _scenario)
set(ENV{HALL_PRACTICE} "${_scenario}")
execute_process(
  COMMAND ${HALL} --headless --seed 1 --data ${WORK}/data --shots ${WORK} --script ${SCRIPT} ${_options}
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the journey failed (exit ${_result})")
endif()
