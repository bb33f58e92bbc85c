# Compares a list of installed paths with the committed list, one path a line, and fails with
# both differences named.
function(korvane_check_file_list actual expected_file what)
  file(STRINGS "${expected_file}" expected)
  list(SORT actual)
  list(SORT expected)
  if(actual STREQUAL expected)
    return()
  endif()
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  set(extra ${actual})
  list(REMOVE_ITEM extra ${expected})
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "${what} differs from ${expected_file}\n"
    "missing:\n  ${missing}\nnot expected:\n  ${extra}")
endfunction()
