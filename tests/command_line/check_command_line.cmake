# The program's command line as a user meets it: --help and --version, an argument it does not
# know and a Qt option without its value, each with and without a display; Qt's own options
# accepted; no display to open, for X11, for Wayland and for a plugin that is not installed; and
# Qt's warnings at start-up reaching standard error. Each case runs the built program with the
# window system's variables cleared and checks its exit status, standard output and standard
# error (a crash would show as a status that is no number).
#   cmake -DPROGRAM=<korvane> -DVERSION=<x.y.z> -DWORK=<scratch dir> -P check_command_line.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/command_cases.cmake")

# Qt's offscreen platform warns when XDG_RUNTIME_DIR is unset; a folder of its own keeps
# standard error down to the program's own words.
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(clean_env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
  --unset=XDG_SESSION_TYPE --unset=QT_QPA_PLATFORMTHEME "XDG_RUNTIME_DIR=${WORK}/runtime")

set(usage_pattern "^Usage: korvane .*LC_ALL.*LC_NUMERIC.*LANG.*QT_QPA_PLATFORM.*\n$")
set(unknown_pattern "^korvane: unknown argument '%s' \\(korvane --help lists the options\\)\n$")
set(no_value_pattern "^korvane: option '%s' needs a value \\(korvane --help lists the options\\)\n$")
set(no_display_pattern "^korvane: cannot open a display: [^\n]+\\(DISPLAY[ =][^\n]*\\)\n$")
string(REPLACE "[^\n]+" "[^\n]*nosuchplatform[^\n]*" no_plugin_pattern "${no_display_pattern}")
# X11's own failure, alone.
string(REPLACE "[^\n]+" "could not connect to display " no_x_pattern "${no_display_pattern}")
# In a Wayland session Qt tries Wayland first: its failure is named (the plugin missing, or no
# compositor to talk to) before the variables, and X11's after it when Qt falls back.
string(REPLACE "[^\n]+" "[^(\n]*(wayland|wl_display)[^\n]*" wayland_pattern "${no_display_pattern}")
string(REPLACE "[^\n]+" "[^(\n]*(wayland|wl_display)[^\n]* could not connect to display :9999 "
  wayland_then_x_pattern "${no_display_pattern}")
string(REPLACE "%s" "--colour" unknown_option "${unknown_pattern}")
string(REPLACE "%s" "file\\.txt" unknown_file "${unknown_pattern}")
string(REPLACE "%s" "-v" unknown_v "${unknown_pattern}")
string(REPLACE "%s" "extra-arg" unknown_extra "${unknown_pattern}")
string(REPLACE "%s" "Fusion" unknown_fusion "${unknown_pattern}")
string(REPLACE "%s" "-style" no_style "${no_value_pattern}")
string(REPLACE "%s" "--platform" no_platform "${no_value_pattern}")

# Every option of Qt's documentation, with a value where it takes one, in both spellings. Under a
# platform that cannot open a display they must lead to status 1 (accepted, then no display),
# never to 2.
set(qt_options "-platform xcb -platformtheme none -plugin none -qmljsdebugger port:1 \
-qmljsdebugger=port:2 -qwindowgeometry 300x200+0+0 -qwindowicon none.png -qwindowtitle Korvane \
-reverse -session none -style Fusion -style=Fusion --style Fusion -stylesheet none.qss \
-stylesheet=none.qss -widgetcount -display :9999 -geometry 300x200 -nograb -dograb -sync \
--reverse --qwindowtitle Korvane")

# Each case: name | extra environment | arguments (both split at spaces) | status | stdout
# pattern | stderr pattern. An empty pattern means that stream must be empty. "With a display"
# is Qt's offscreen platform, which opens on any machine.
set(display QT_QPA_PLATFORM=offscreen)
set(cases
  "version without a display||--version|0|^korvane ${VERSION}\n$|"
  "version with a display|${display}|--version|0|^korvane ${VERSION}\n$|"
  "help without a display||--help|0|${usage_pattern}|"
  "help with a display|${display}|--help|0|${usage_pattern}|"
  "short help||-h|0|${usage_pattern}|"
  "help before anything else|${display}|--colour --help|0|${usage_pattern}|"
  "unknown option without a display||--colour|2||${unknown_option}"
  "unknown option with a display|${display}|--colour|2||${unknown_option}"
  "-v is no option of the program||-v|2||${unknown_v}"
  "-v with a display|${display}|-v|2||${unknown_v}"
  "an extra argument without a display||extra-arg|2||${unknown_extra}"
  "an extra argument with a display|${display}|extra-arg|2||${unknown_extra}"
  "unknown file argument|${display}|file.txt|2||${unknown_file}"
  "a Qt option without its value||-reverse -style|2||${no_style}"
  "a Qt option without its value, with a display|${display}|--platform|2||${no_platform}"
  "a value after = is Qt's, the next argument is not||-style= Fusion|2||${unknown_fusion}"
  # The first argument that nobody takes is named, after Qt's options have been passed over.
  "Qt's options, then an unknown one|QT_QPA_PLATFORM=xcb|-platform offscreen -style Fusion -qwindowgeometry 300x200+0+0 -qwindowtitle Korvane -reverse --colour extra-arg|2||${unknown_option}"
  "Qt's options are accepted, then no display||${qt_options}|1||${no_display_pattern}"
  "no display, the default plugin|||1||${no_x_pattern}"
  "no X display|QT_QPA_PLATFORM=xcb||1||${no_x_pattern}"
  "no Wayland display|QT_QPA_PLATFORM=wayland||1||${wayland_pattern}"
  "a Wayland session without its compositor|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=korvane-none||1||${wayland_pattern}"
  "a Wayland session, and no X display either|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=korvane-none DISPLAY=:9999||1||${wayland_then_x_pattern}"
  "a plugin that is not installed|QT_QPA_PLATFORM=nosuchplatform||1||${no_plugin_pattern}"
)

korvane_check_cases("${PROGRAM}" 20 ${cases})
# Qt's warnings while the application object is built are held back (were the display not to
# open, they would become that one line); once it is built they must reach standard error, ahead
# of anything the window makes Qt say. The program runs until it is stopped: here once Qt,
# asked to log its shortcuts, reports the window's Alt+R as the window is built. Qt's options
# that the offscreen platform does not use (-display, -nograb, ...) stay accepted.
set(startup_err "${WORK}/startup.err")
file(REMOVE "${startup_err}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${clean_env} ${display} QT_LOGGING_RULES=qt.gui.shortcutmap.debug=true
    "ERR=${startup_err}" sh -c [=[
    "$@" 2>"$ERR" & pid=$!
    until grep -qF 'QKeySequence("Alt+R")' "$ERR" || ! kill -0 "$pid" 2>/dev/null; do
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid"
    cat "$ERR" >&2]=] start "${PROGRAM}" -style NoSuchStyle -display :9999 -nograb -sync -reverse
  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT err MATCHES "invalid style override 'NoSuchStyle'.*QKeySequence\\(\"Alt\\+R\"\\)")
  math(EXPR failures "${failures} + 1")
  message("FAILED Qt's warning at start-up reaches standard error before the window:\n"
          "  stdout: ${out}\n  stderr: ${err}")
else()
  message("ok Qt's warning at start-up reaches standard error before the window")
endif()

if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
