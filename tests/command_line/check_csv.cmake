# The run's record on the command line (korvane --csv) as a user meets it: the design run's
# record compared whole with the expected file, every field given in both forms, the decimal
# separator under a comma, a point and a two-byte separator, chosen by the window's rule (the C
# library's where the locale is installed, Qt's data where not); an unreadable text, arithmetic
# failing at the impact, a run that never ends; the usage errors; and a reader that goes away.
# Every case runs with no window system at all, and no locale variable but its own.
#   cmake -DPROGRAM=<korvane> -DEXPECTED=<design_run.csv> -DWORK=<scratch dir> -P check_csv.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/command_cases.cmake")

# glibc's newlocale never frees the search path it builds from LOCPATH, which only these cases
# set: in the sanitizer build, LeakSanitizer is told so (other builds ignore the variable).
file(WRITE "${WORK}/leaks.supp" "leak:__argz_add_sep\n")
set(clean_env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
  --unset=XDG_SESSION_TYPE --unset=XDG_RUNTIME_DIR --unset=LC_ALL --unset=LC_NUMERIC --unset=LANG
  --unset=LOCPATH "LSAN_OPTIONS=suppressions=${WORK}/leaks.supp:print_suppressions=0")

# The locales the C library has come from LOCPATH: one folder with French and Egyptian Arabic
# built here, whatever the machine has installed, and one empty. For ar_EG the C library says
# "." where Qt's data say U+066B, so the two show which of them was asked.
set(installed "${WORK}/locales")
set(none "${WORK}/no-locales")
file(MAKE_DIRECTORY "${installed}" "${none}")
foreach(locale fr_FR ar_EG)
  if(NOT EXISTS "${installed}/${locale}.UTF-8/LC_NUMERIC")
    execute_process(COMMAND localedef -i ${locale} -f UTF-8 "${installed}/${locale}.UTF-8"
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "localedef ${locale}: ${status} ${err} (the locales package has it)")
    endif()
  endif()
endforeach()

# The design run as the window plays it under a comma; under another separator the same rows
# with that separator, and ',' between the fields.
file(READ "${EXPECTED}" design)
string(REPLACE "," "." point "${design}")
string(REPLACE ";" "," point "${point}")
string(REPLACE "," "٫" arabic "${design}")
string(REPLACE ";" "," arabic "${arabic}")
# M2 = 0 fails at the impact: the rows before the design's impact, with that run's p and Ec.
string(REGEX MATCH "^(.*\n)[0-9]+;[^;\n]*;[^;\n]*;[^;\n]*;[^;\n]*;[^;\n]*;1;" _ "${design}")
set(before_impact "${CMAKE_MATCH_1}")
if(before_impact STREQUAL "" OR NOT design MATCHES "^tick;t;X1;X2;V1;V2;choc;p;Ec\n0;0;1;5;0,1;-0,03;;")
  message(FATAL_ERROR "${EXPECTED} holds no impact, or does not start as the design run")
endif()
string(REPLACE ";0,26;0,0286\n" ";0,5;0,025\n" massless_ball "${before_impact}")
# The design's first 98 rows, the 99th being the one on which the run ends.
string(REGEX MATCH "^.*\n97;[^\n]*\n" design_98 "${design}")
set(still "tick;t;X1;X2;V1;V2;choc;p;Ec\n")
foreach(tick 0 1 2 3 4)
  set(t "0,0${tick}")
  if(tick EQUAL 0)
    set(t 0)
  endif()
  string(APPEND still "${tick};${t};1;5;0;0;;0;0\n")
endforeach()

set(last_of_default "\n99999;999,99;1;5;0;0;;0;0\n$")
set(usage_names_csv "^Usage: korvane .*\n +korvane --csv .*--x1=TEXT.*--ticks=N.*--csv +write the run's record")
set(help "\\(korvane --help lists the options\\)\n$")
set(not_read "is not a valid floating point value\\.\n$")
set(cut_short "^korvane: the run has not ended by itself after %s rows: the record stops there \\(--ticks sets how many\\)\n$")
string(REPLACE "%s" "5" cut_at_5 "${cut_short}")
string(REPLACE "%s" "98" cut_at_98 "${cut_short}")
string(REPLACE "%s" "100000" cut_at_default "${cut_short}")

# Each case: name | environment | arguments (both split at spaces) | status | stdout | stderr.
# stdout is "=name", the whole text of the variable name, or "~name", the regular expression in
# that variable, or empty for nothing (neither holds a ';', which would split the list);
# stderr is a regular expression, or empty for nothing.
set(fr "LC_NUMERIC=fr_FR.UTF-8")
set(points "--v1=0.1 --v2=-0.03")
set(cases
  "the usage describes --csv||--help|0|~usage_names_csv|"
  "--help before --csv||--csv --help|0|~usage_names_csv|"
  "the design run, no locale chosen: a comma||--csv|0|=design|"
  "every field given, with = and as the next argument||--csv --x1=1 --m1 5 --v1=0,1 --x2 5 --m2=8 --v2 -0,03|0|=design|"
  "French from Qt's data, not installed|${fr} LOCPATH=${none}|--csv|0|=design|"
  "French from the C library, installed|${fr} LOCPATH=${installed}|--csv|0|=design|"
  "a point under C.UTF-8|LC_ALL=C.UTF-8|--csv ${points}|0|=point|"
  "LC_ALL before LC_NUMERIC|LC_ALL=C.UTF-8 ${fr}|--csv ${points}|0|=point|"
  "LC_NUMERIC before the French default|LC_NUMERIC=POSIX|--csv ${points}|0|=point|"
  "LANG alone chooses nothing|LANG=C.UTF-8|--csv|0|=design|"
  "the C library's separator where installed: ar_EG's point|LC_NUMERIC=ar_EG.UTF-8 LOCPATH=${installed}|--csv ${points}|0|=point|"
  "Qt's where not: ar_EG's U+066B, two bytes|LC_NUMERIC=ar_EG.UTF-8 LOCPATH=${none}|--csv --v1=0٫1 --v2=-0٫03|0|=arabic|"
  "the design's texts under a point, as the window's first Start|LC_ALL=C.UTF-8|--csv|1||^korvane: '0,1' ${not_read}"
  "an unreadable text||--csv --m1=abc|1||^korvane: 'abc' ${not_read}"
  "an empty text||--csv --x2=|1||^korvane: '' ${not_read}"
  "a text read with the other separator||--csv --v1=0.1|1||^korvane: '0\\.1' ${not_read}"
  "M2 = 0: the rows before the impact, then the window's message||--csv --m2=0|1|=massless_ball|^korvane: Floating point division by zero\\.\n$"
  "both velocities 0: --ticks rows||--csv --v1=0 --v2=0 --ticks=5|0|=still|${cut_at_5}"
  "both velocities 0: 100000 rows by default||--csv --v1=0 --v2=0|0|~last_of_default|${cut_at_default}"
  "--ticks as many as the run's rows||--csv --ticks=99|0|=design|"
  "--ticks one row short of the run's end||--csv --ticks=98|0|=design_98|${cut_at_98}"
  "the window system's variables are not looked at|QT_QPA_PLATFORM=nosuchplatform DISPLAY=:9999 WAYLAND_DISPLAY=none|--csv|0|=design|"
  "--ticks not a number||--csv --ticks=abc|2||^korvane: option '--ticks' needs a whole number above 0, not 'abc' ${help}"
  "--ticks 0||--csv --ticks=0|2||^korvane: option '--ticks' needs a whole number above 0, not '0' ${help}"
  "--ticks negative||--csv --ticks -5|2||^korvane: option '--ticks' needs a whole number above 0, not '-5' ${help}"
  "--ticks empty||--csv --ticks=|2||^korvane: option '--ticks' needs a whole number above 0, not '' ${help}"
  "--ticks with a sign||--csv --ticks=+5|2||^korvane: option '--ticks' needs a whole number above 0, not '\\+5' ${help}"
  "--ticks beyond 64 bits||--csv --ticks=9223372036854775808|2||^korvane: option '--ticks' needs a whole number above 0, not '9223372036854775808' ${help}"
  "--ticks without its value||--csv --ticks|2||^korvane: option '--ticks' needs a value ${help}"
  "a field without its value||--csv --v2|2||^korvane: option '--v2' needs a value ${help}"
  "an unknown option with --csv||--csv --colour|2||^korvane: unknown argument '--colour' ${help}"
  "Qt's options are not --csv's||--csv -platform offscreen|2||^korvane: unknown argument '-platform' ${help}"
  "a field without --csv||--x1=3|2||^korvane: option '--x1' works only with --csv ${help}"
  "a field without --csv, after Qt's options||-style Fusion --m2 3|2||^korvane: option '--m2' works only with --csv ${help}"
  "--ticks without --csv||--ticks=5|2||^korvane: option '--ticks' works only with --csv ${help}"
  "a field given twice||--csv --x1=1 --x1=2|2||^korvane: option '--x1' given twice ${help}"
  "a field given twice, both forms||--csv --v2 -0,03 --v1=1 --v2=-0,03|2||^korvane: option '--v2' given twice ${help}"
  "--ticks given twice||--csv --ticks=5 --ticks=5|2||^korvane: option '--ticks' given twice ${help}"
  "--csv given twice||--csv --csv|2||^korvane: option '--csv' given twice ${help}"
)


korvane_check_cases("${PROGRAM}" 60 ${cases})

# A reader that stops reading (`korvane --csv | head -1`): the program ends at its next write,
# without a word; killed by SIGPIPE as other tools are, or, where SIGPIPE is ignored, with
# status 1. A run that would go on for ten million rows shows that it does not carry on unread.
foreach(pipe_signal default ignored)
  set(trap "")
  if(pipe_signal STREQUAL "ignored")
    set(trap "trap '' PIPE;")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${clean_env} sh -c
      "${trap} (\"$0\" --csv --v1=0 --v2=0 --ticks=10000000; echo \"status $?\" >&2) | head -1"
      "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(problems "")
  if(NOT status EQUAL 0 OR NOT out STREQUAL "tick;t;X1;X2;V1;V2;choc;p;Ec\n")
    string(APPEND problems " head's status ${status}, or not the header;")
  endif()
  if(pipe_signal STREQUAL "ignored" AND NOT err STREQUAL "status 1\n")
    string(APPEND problems " not status 1 alone on stderr;")
  elseif(NOT err MATCHES "^status (141|1)\n$")
    string(APPEND problems " not SIGPIPE's status or 1 alone on stderr;")
  endif()
  report("a closed pipe, SIGPIPE ${pipe_signal}" "${problems}" "${out}" "${err}")
endforeach()

# A write that fails for another reason is told.
if(EXISTS /dev/full)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${clean_env} sh -c "exec \"$0\" --csv >/dev/full" "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(problems "")
  if(NOT status STREQUAL "1" OR NOT err MATCHES "^korvane: cannot write the record: [^\n]+\n$")
    string(APPEND problems " status ${status};")
  endif()
  report("a full disk" "${problems}" "${out}" "${err}")
endif()

if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
