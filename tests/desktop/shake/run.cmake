# Shakes the hall, headless, on a writable folder of its own that starts empty each time.
# Run as: cmake -DHALL=<program> -DWORK=<folder> -DSTEPS=<count> -DSEED=<seed> -P run.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(ENV{HALL_PRACTICE} "")
execute_process(COMMAND ${HALL} --shake ${STEPS} --seed ${SEED} --data ${WORK}/data RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the shake failed (exit ${_result}); the line starting 'shake: seed' above tells the step")
endif()
