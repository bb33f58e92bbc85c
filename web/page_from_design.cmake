# Writes one of the page's files from its template and the design table: each design value in the
# places its name marks ("@TICK_MS@", as page_markup values lists them) and, with CLIENT_AREA=ON,
# the client area's markup in the place marked @CLIENT_AREA@.
#   cmake -DNODE=... -DMARKUP=page_markup.js -DTEMPLATE=index.html -DOUTPUT=... [-DCLIENT_AREA=ON]
#     -P page_from_design.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${TEMPLATE}" page)
if(CLIENT_AREA)
  execute_process(COMMAND "${NODE}" --no-experimental-fetch "${MARKUP}" OUTPUT_VARIABLE markup COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${page}" "@CLIENT_AREA@" at)
  if(at LESS 0)
    message(FATAL_ERROR "${TEMPLATE} has no @CLIENT_AREA@")
  endif()
  string(REPLACE "@CLIENT_AREA@\n" "${markup}" page "${page}")
endif()
execute_process(COMMAND "${NODE}" --no-experimental-fetch "${MARKUP}" values OUTPUT_VARIABLE values COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" values "${values}")
foreach(line IN LISTS values)
  if(line STREQUAL "")
    continue()
  endif()
  string(FIND "${line}" " " space)
  string(SUBSTRING "${line}" 0 ${space} name)
  math(EXPR from "${space} + 1")
  string(SUBSTRING "${line}" ${from} -1 value)
  string(REPLACE "${name}" "${value}" page "${page}")
endforeach()
# A name the design does not give is a slip: the page would show it as it stands. The stylesheet's
# @FONT_FACES@ is split_fonts.py's to fill.
string(REGEX MATCHALL "@[A-Z_]+@" unknown "${page}")
list(REMOVE_ITEM unknown "@FONT_FACES@")
if(unknown)
  message(FATAL_ERROR "${TEMPLATE}: the design gives no ${unknown}")
endif()
file(WRITE "${OUTPUT}" "${page}")
