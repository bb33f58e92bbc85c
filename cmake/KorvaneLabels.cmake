# A build target per CTest label, korvane_label_<label>, that builds every program whose tests
# carry the label: a stage of tools/test.sh that runs only some labels builds only those.
# korvane_label_program(<label> <target>) files a program under its label, from any folder; the
# targets are made once every folder has been read, so no folder's order matters.
function(korvane_label_program label target)
  set_property(GLOBAL APPEND PROPERTY KORVANE_LABELS ${label})
  set_property(GLOBAL APPEND PROPERTY KORVANE_LABEL_PROGRAMS_${label} ${target})
endfunction()

function(korvane_make_label_targets)
  get_property(labels GLOBAL PROPERTY KORVANE_LABELS)
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    get_property(programs GLOBAL PROPERTY KORVANE_LABEL_PROGRAMS_${label})
    add_custom_target(korvane_label_${label})
    add_dependencies(korvane_label_${label} ${programs})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL korvane_make_label_targets)
