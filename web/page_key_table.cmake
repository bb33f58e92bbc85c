# Writes the script's table of key and action codes (page_key_table.cpp).
#   cmake -DNODE=... -DPROGRAM=page_key_table.js -DOUTPUT=korvane-keys.js -P page_key_table.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NODE}" --no-experimental-fetch "${PROGRAM}" OUTPUT_FILE "${OUTPUT}"
  COMMAND_ERROR_IS_FATAL ANY)
