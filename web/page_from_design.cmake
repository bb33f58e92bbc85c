# Writes the page: its template with the client area's markup, as the design table gives it, in
# the place marked @CLIENT_AREA@.
#   cmake -DNODE=... -DMARKUP=page_markup.js -DTEMPLATE=index.html -DOUTPUT=... -P page_from_design.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NODE}" --no-experimental-fetch "${MARKUP}" OUTPUT_VARIABLE markup COMMAND_ERROR_IS_FATAL ANY)
file(READ "${TEMPLATE}" page)
string(FIND "${page}" "@CLIENT_AREA@" at)
if(at LESS 0)
  message(FATAL_ERROR "${TEMPLATE} has no @CLIENT_AREA@")
endif()
string(REPLACE "@CLIENT_AREA@\n" "${markup}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
