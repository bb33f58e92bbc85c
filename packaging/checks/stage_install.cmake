# Installs the build into an empty DESTDIR, as a distribution's packaging step does.
#   cmake -DBUILD_DIR=... -DDESTDIR=... -DPREFIX=... [-DCONFIG=...] -P stage_install.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DESTDIR}")
set(config_args "")
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${DESTDIR}"
          "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
  COMMAND_ERROR_IS_FATAL ANY)
