# Runs test executables with argument lists of several lengths (and the flag CTest itself
# passes) and fails when any run exits non-zero: whether the sanitizer build survives its own
# exit must not depend on where it lives or how it is called.
# -DEXES="a;b" -DWORKDIR=dir
set(failures "")
set(pad "")
foreach(round RANGE 0 7)
  string(APPEND pad "x")
  foreach(extra "" "--gtest_also_run_disabled_tests" "--gtest_also_run_disabled_tests;--gtest_color=no;--gtest_print_time=0")
    foreach(exe ${EXES})
      execute_process(COMMAND ${exe} --gtest_filter=*:-${pad} ${extra}
        WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
      if(NOT rc EQUAL 0)
        string(REGEX MATCH "[^\n]*(Sanitizer|Tracer)[^\n]*" why "${out}")
        list(APPEND failures "${exe} --gtest_filter=*:-${pad} ${extra}: exit ${rc} ${why}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" "\n" msg "${failures}")
  message(FATAL_ERROR "runs that did not exit 0:\n${msg}")
endif()
message(STATUS "every run exited 0")
