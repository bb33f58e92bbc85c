# What the command-line checks share: each case, "name|environment|arguments|status|stdout|stderr",
# run with the clean environment (clean_env) and its own, and held against what it expects.
# stdout: empty for nothing, "=NAME" for exactly the variable NAME's text, "~NAME" for a match of
# the pattern NAME holds, any other text for a match of that pattern; stderr: empty for nothing,
# else a pattern. Each problem is reported on its own line, and counted in failures.
#   include(command_cases.cmake)  then  korvane_check_cases(<program> <timeout> <case>...)

set(failures 0)

# One line for the case, "ok" or "FAILED" with what differed and the first of what it wrote.
function(report name problems out err)
  if(problems)
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
    string(SUBSTRING "${out}" 0 400 out)
    message("FAILED ${name}:${problems}\n  stdout: ${out}\n  stderr: ${err}")
  else()
    message("ok ${name}")
  endif()
endfunction()

function(korvane_check_cases program timeout)
  foreach(case IN LISTS ARGN)
    string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${case}")
    set(name "${CMAKE_MATCH_1}")
    separate_arguments(env UNIX_COMMAND "${CMAKE_MATCH_2}")
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_3}")
    set(want_status "${CMAKE_MATCH_4}")
    set(want_out "${CMAKE_MATCH_5}")
    set(want_err "${CMAKE_MATCH_6}")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${clean_env} ${env} "${program}" ${arguments}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${timeout})
    set(problems "")
    if(NOT status STREQUAL want_status)
      string(APPEND problems " status '${status}', expected ${want_status};")
    endif()
    if(want_out MATCHES "^=(.*)")
      if(NOT out STREQUAL "${${CMAKE_MATCH_1}}")
        string(APPEND problems " stdout is not ${CMAKE_MATCH_1};")
      endif()
    elseif(want_out MATCHES "^~(.*)")
      if(NOT out MATCHES "${${CMAKE_MATCH_1}}")
        string(APPEND problems " stdout does not match ${CMAKE_MATCH_1};")
      endif()
    elseif(want_out STREQUAL "" AND NOT out STREQUAL "")
      string(APPEND problems " stdout not empty;")
    elseif(NOT want_out STREQUAL "" AND NOT out MATCHES "${want_out}")
      string(APPEND problems " stdout does not match '${want_out}';")
    endif()
    if(want_err STREQUAL "" AND NOT err STREQUAL "")
      string(APPEND problems " stderr not empty;")
    elseif(NOT want_err STREQUAL "" AND NOT err MATCHES "${want_err}")
      string(APPEND problems " stderr does not match '${want_err}';")
    endif()
    report("${name}" "${problems}" "${out}" "${err}")
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
