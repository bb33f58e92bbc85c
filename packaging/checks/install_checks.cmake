# The installed files, checked as a distribution would: staged into an empty DESTDIR, read back,
# validated with the freedesktop.org and AppStream tools; the manual page is formatted by man.
set(checks ${CMAKE_CURRENT_SOURCE_DIR}/checks)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/stage)
set(stage_prefix /usr)
set(stage_root ${stage}${stage_prefix})

add_test(NAME packaging_stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DDESTDIR=${stage}
          -DPREFIX=${stage_prefix} -DCONFIG=$<CONFIG> -P ${checks}/stage_install.cmake)
set_tests_properties(packaging_stage PROPERTIES FIXTURES_SETUP korvane_stage)

add_test(NAME packaging_layout
  COMMAND ${CMAKE_COMMAND} -DDESTDIR=${stage} -DPREFIX=${stage_prefix}
          -DEXPECTED=${checks}/expected_files.txt -P ${checks}/check_layout.cmake)
add_test(NAME packaging_app_id
  COMMAND ${CMAKE_COMMAND} -DROOT=${stage_root} -DAPP_ID=${KORVANE_APP_ID}
          -DVERSION=${PROJECT_VERSION} -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
          -P ${checks}/check_app_id.cmake)
# Both tools come from Debian's desktop-file-utils and appstream (tools/install-deps.sh).
add_test(NAME packaging_desktop_file_validate
  COMMAND desktop-file-validate ${stage_root}/share/applications/${KORVANE_APP_ID}.desktop)
add_test(NAME packaging_metainfo_validate
  COMMAND appstreamcli validate --strict --no-net
          ${stage_root}/share/metainfo/${KORVANE_APP_ID}.metainfo.xml)
# The whole tree: the metainfo's desktop file and icon must be where it says they are.
add_test(NAME packaging_metainfo_validate_tree
  COMMAND appstreamcli validate-tree --strict --no-net ${stage_root})
set_tests_properties(packaging_layout packaging_app_id packaging_desktop_file_validate
  packaging_metainfo_validate packaging_metainfo_validate_tree
  PROPERTIES FIXTURES_REQUIRED korvane_stage)
# desktop-file-validate fails only on errors; its warnings and hints are faults here too (two
# main categories, say, list the program twice in some menus).
set_tests_properties(packaging_desktop_file_validate
  PROPERTIES FAIL_REGULAR_EXPRESSION "error: |warning: |hint: ")

# The manual page as man formats it: groff's warnings (bad requests, lines too long to fill)
# are faults. man-db comes from tools/install-deps.sh.
find_program(KORVANE_MAN man)
if(KORVANE_MAN)
  add_test(NAME packaging_man_page
    COMMAND sh -c "MANWIDTH=80 \"$1\" --warnings -E UTF-8 -l \"$2\" >/dev/null" sh
            ${KORVANE_MAN} ${CMAKE_CURRENT_SOURCE_DIR}/korvane.1)
  set_tests_properties(packaging_man_page PROPERTIES FAIL_REGULAR_EXPRESSION "." TIMEOUT 60)
endif()
set_tests_properties(packaging_stage packaging_layout packaging_app_id
  packaging_desktop_file_validate packaging_metainfo_validate packaging_metainfo_validate_tree
  PROPERTIES TIMEOUT 300 LABELS packaging)
