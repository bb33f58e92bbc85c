# Joins the page's scripts into the one file the page loads, in the order given: one request on
# the way to the first frame instead of one for each. Each part keeps its own scope and comments.
#   cmake -DOUTPUT=<file> -DINPUTS=<a.js;b.js;...> -P join_scripts.cmake
file(WRITE "${OUTPUT}" "")
foreach(input ${INPUTS})
  get_filename_component(name "${input}" NAME)
  file(READ "${input}" text)
  file(APPEND "${OUTPUT}" "// ---- ${name}\n${text}\n")
endforeach()
