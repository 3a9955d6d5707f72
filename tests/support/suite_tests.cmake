# Read by ctest, not by the build: adds one test for each GoogleTest suite of a test binary, so that a suite's tests
# share one process. Starting a process of the sanitized hall costs about a second of CPU, which a test each would
# pay some three thousand times. The suites are listed again only when the binary is newer than the list.
#
# A failing test is named in the suite's output ("[  FAILED  ] Suite.Test"); to run it alone:
#   build/hall_tests --gtest_filter=Suite.Test
function(hall_add_suite_tests binary list_file working_dir)
  if(NOT EXISTS "${binary}")
    get_filename_component(_name "${binary}" NAME)
    add_test("${_name}_NOT_BUILT" "${binary}")
    return()
  endif()
  if(NOT EXISTS "${list_file}" OR "${binary}" IS_NEWER_THAN "${list_file}")
    execute_process(COMMAND "${binary}" --gtest_list_tests WORKING_DIRECTORY "${working_dir}"
                    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "${binary} --gtest_list_tests failed (${_result}):\n${_out}\n${_err}")
    endif()
    string(REPLACE "\n" ";" _lines "${_out}")
    set(_suites "")
    foreach(_line IN LISTS _lines)
      # A suite's line is its name and a dot, a typed suite's with "  # TypeParam = ..." after it; its tests are
      # indented under it.
      if(_line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.(  #.*)?$")
        list(APPEND _suites "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    file(WRITE "${list_file}" "set(_hall_suites \"${_suites}\")\n")
  endif()
  include("${list_file}")
  foreach(_suite IN LISTS _hall_suites)
    add_test("${_suite}" "${binary}" "--gtest_filter=${_suite}.*")
    set_tests_properties("${_suite}" PROPERTIES WORKING_DIRECTORY "${working_dir}")
  endforeach()
endfunction()
