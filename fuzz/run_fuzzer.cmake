# One bounded libFuzzer run, as a test:
#   cmake -DFUZZER=<program> -DSEEDS=<files or folders, comma-separated>
#         -DWORK=<scratch folder> -DSECONDS=<n> [-DMAX_LEN=<n>] -P run_fuzzer.cmake
# The seeds are copied into a fresh corpus in WORK (libFuzzer adds the inputs
# it finds to its corpus folder, and the repository's seeds stay as they are);
# a crashing input is kept in WORK and the run fails.
foreach(arg FUZZER SEEDS WORK SECONDS)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "run_fuzzer.cmake: ${arg} is not set")
    endif()
endforeach()
if(NOT EXISTS ${FUZZER})
    message(FATAL_ERROR "fuzz program missing: ${FUZZER}")
endif()

string(REPLACE "," ";" SEEDS "${SEEDS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
foreach(seed IN LISTS SEEDS)
    if(IS_DIRECTORY ${seed})
        file(GLOB seed_files ${seed}/*)
    else()
        set(seed_files ${seed})
    endif()
    file(COPY ${seed_files} DESTINATION ${WORK}/corpus)
endforeach()

set(options -max_total_time=${SECONDS} -print_final_stats=1 -artifact_prefix=${WORK}/)
if(MAX_LEN)
    list(APPEND options -max_len=${MAX_LEN})
endif()
# The target's scratch files go into a temporary folder of this run's own
# (fuzz_scratch.h says the same of the replays): removed afterwards, and a
# file left in it fails the run.
set(scratch ${WORK}/tmp)
file(MAKE_DIRECTORY ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${scratch} ${FUZZER} ${options} ${WORK}/corpus
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result)
file(GLOB_RECURSE left LIST_DIRECTORIES false ${scratch}/*)
file(REMOVE_RECURSE ${scratch})
if(NOT result EQUAL 0)
    file(GLOB artifacts ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-*)
    message(FATAL_ERROR "${FUZZER} failed (${result}); inputs kept: ${artifacts}")
endif()
if(left)
    string(REPLACE ";" "\n  " left "${left}")
    message(FATAL_ERROR "${FUZZER} left in the temporary folder:\n  ${left}")
endif()
