# The program's command line as a user meets it: --help and --version without a display, an
# argument it does not know, Qt's own options taken by Qt, and no display to open. Each case
# runs the built program with the window system's variables cleared and checks its exit status,
# standard output and standard error (a crash would show as a status that is no number).
#   cmake -DPROGRAM=<korvane> -DVERSION=<x.y.z> -DWORK=<scratch dir> -P check_command_line.cmake
cmake_minimum_required(VERSION 3.25)

# Qt's offscreen platform warns when XDG_RUNTIME_DIR is unset; a folder of its own keeps
# standard error down to the program's own words.
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(clean_env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
  --unset=XDG_SESSION_TYPE --unset=QT_QPA_PLATFORMTHEME "XDG_RUNTIME_DIR=${WORK}/runtime")

set(usage_pattern "^Usage: korvane .*LC_ALL.*LC_NUMERIC.*LANG.*QT_QPA_PLATFORM.*\n$")
set(unknown_pattern "^korvane: unknown argument '%s' \\(korvane --help lists the options\\)\n$")
set(no_display_pattern "^korvane: cannot open a display: [^\n]+\\(DISPLAY [^\n]*\\)\n$")
string(REPLACE "[^\n]+" "[^\n]*nosuchplatform[^\n]*" no_plugin_pattern "${no_display_pattern}")
string(REPLACE "%s" "--colour" unknown_option "${unknown_pattern}")
string(REPLACE "%s" "file\\.txt" unknown_file "${unknown_pattern}")

# Each case: name | extra environment | arguments (both split at spaces) | status | stdout
# pattern | stderr pattern. An empty pattern means that stream must be empty.
set(cases
  "version without a display||--version|0|^korvane ${VERSION}\n$|"
  "help without a display||--help|0|${usage_pattern}|"
  "short help||-h|0|${usage_pattern}|"
  "help before anything else|QT_QPA_PLATFORM=offscreen|--colour --help|0|${usage_pattern}|"
  "unknown option|QT_QPA_PLATFORM=offscreen|--colour|2||${unknown_option}"
  "unknown file argument|QT_QPA_PLATFORM=offscreen|file.txt|2||${unknown_file}"
  # -platform chooses offscreen over the environment's xcb, which has no display here; the
  # others are read by QApplication. Only what Qt leaves is the program's to refuse.
  "Qt's options are Qt's|QT_QPA_PLATFORM=xcb|-platform offscreen -style Fusion -qwindowgeometry 300x200+0+0 -qwindowtitle Korvane -reverse --colour|2||${unknown_option}"
  "no display, the default plugin|||1||${no_display_pattern}"
  "no X display|QT_QPA_PLATFORM=xcb||1||${no_display_pattern}"
  "no Wayland display|QT_QPA_PLATFORM=wayland||1||${no_display_pattern}"
  "a plugin that is not installed|QT_QPA_PLATFORM=nosuchplatform||1||${no_plugin_pattern}"
  "no display, an unknown argument too||--colour|1||${no_display_pattern}"
)

set(failures 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${case}")
  set(name "${CMAKE_MATCH_1}")
  separate_arguments(env UNIX_COMMAND "${CMAKE_MATCH_2}")
  separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_3}")
  set(want_status "${CMAKE_MATCH_4}")
  set(want_out "${CMAKE_MATCH_5}")
  set(want_err "${CMAKE_MATCH_6}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${clean_env} ${env} "${PROGRAM}" ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  set(problems "")
  if(NOT status STREQUAL want_status)
    string(APPEND problems " status '${status}', expected ${want_status};")
  endif()
  foreach(stream out err)
    set(pattern "${want_${stream}}")
    if(pattern STREQUAL "" AND NOT ${stream} STREQUAL "")
      string(APPEND problems " std${stream} not empty;")
    elseif(NOT pattern STREQUAL "" AND NOT ${stream} MATCHES "${pattern}")
      string(APPEND problems " std${stream} does not match '${pattern}';")
    endif()
  endforeach()
  if(problems)
    math(EXPR failures "${failures} + 1")
    message("FAILED ${name}:${problems}\n  stdout: ${out}\n  stderr: ${err}")
  else()
    message("ok ${name}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
