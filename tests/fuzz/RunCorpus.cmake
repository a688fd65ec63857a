# One short, repeatable run of a fuzz target from its seeds: every seed is
# run, then RUNS inputs made from them with a fixed seed of the fuzzer's
# own.  The seeds stay as they are: what the run adds goes into WORK, which
# starts empty each time.  An input that breaks a promise is kept in WORK.
foreach(variable FUZZER SEEDS WORK RUNS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunCorpus.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input it kept: ${found}")
endif()
