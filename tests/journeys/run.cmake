# Plays one journey script with the hall, headless, on a writable folder of its own that starts empty each time.
# Run as: cmake -DHALL=<program> -DSCRIPT=<file> -DWORK=<folder> -P run.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${HALL} --headless --seed 1 --data ${WORK}/data --shots ${WORK} --script ${SCRIPT}
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the journey failed (exit ${_result})")
endif()
