# The installed files agree with each other: the desktop file starts the installed program and
# names the installed icon, and the metainfo describes that desktop file, program and version,
# the version the manual page names and the Debian changelog gives the package.
#   cmake -DROOT=<DESTDIR/prefix> -DAPP_ID=... -DVERSION=... -DCHANGELOG=debian/changelog
#         -P check_app_id.cmake
cmake_minimum_required(VERSION 3.25)

function(expect what actual wanted)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "${what} is '${actual}', expected '${wanted}'")
  endif()
endfunction()

file(STRINGS "${ROOT}/share/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
file(STRINGS "${ROOT}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS "${ROOT}/bin/${program}")
  message(FATAL_ERROR "the desktop file starts '${program}', which is not in bin/")
endif()
expect("The desktop file's icon" "${icon}" "${APP_ID}")

file(READ "${ROOT}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${metainfo}")
expect("The metainfo id" "${CMAKE_MATCH_1}" "${APP_ID}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
expect("The metainfo's launchable" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${metainfo}")
expect("The metainfo's binary" "${CMAKE_MATCH_1}" "${program}")
string(REGEX MATCH "<icon type=\"stock\">([^<]*)</icon>" _ "${metainfo}")
expect("The metainfo's icon" "${CMAKE_MATCH_1}" "${APP_ID}")
# Releases are listed newest first: the first one is the version being built.
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" _ "${metainfo}")
expect("The newest release in the metainfo" "${CMAKE_MATCH_1}" "${VERSION}")
set(release_date "${CMAKE_MATCH_2}")
# The manual page's title line: .TH KORVANE 1 <date> "Korvane <version>" "User Commands".
file(STRINGS "${ROOT}/share/man/man1/${program}.1" title REGEX "^\\.TH " LIMIT_COUNT 1)
string(REGEX MATCH "\"Korvane ([^\"]*)\"" _ "${title}")
expect("The version the manual page names" "${CMAKE_MATCH_1}" "${VERSION}")

# The top entry of the changelog: "korvane (1.0.0) unstable; urgency=medium".
file(STRINGS "${CHANGELOG}" entry LIMIT_COUNT 1)
string(REGEX MATCH "^korvane \\(([^)]*)\\)" _ "${entry}")
expect("The version of the Debian changelog" "${CMAKE_MATCH_1}" "${VERSION}")
# Its trailer: " -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000", the day of that release.
file(STRINGS "${CHANGELOG}" trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${trailer}")
set(day "${CMAKE_MATCH_1}")
set(month_name "${CMAKE_MATCH_2}")
set(year "${CMAKE_MATCH_3}")
string(REGEX REPLACE "^0" "" day "${day}")  # "date -R" writes "08"
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
math(EXPR month "${month} + 1")
foreach(part day month)
  if(${part} LESS 10)
    set(${part} "0${${part}}")
  endif()
endforeach()
expect("The date of the Debian changelog" "${year}-${month}-${day}" "${release_date}")
