# Where the installed program finds its data and its icon, relative to its own folder.
# kelvane_path_from_bindir(OUT PREFIX BINDIR TARGET) sets OUT to TARGET's path from BINDIR. A
# relative folder lies below PREFIX, as install() takes it; an absolute one (which packagers may
# pass for CMAKE_INSTALL_DATADIR and the like) stands as it is.
function(kelvane_path_from_bindir out prefix bindir target)
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE from)
  cmake_path(ABSOLUTE_PATH target BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE to)
  file(RELATIVE_PATH relative "${from}" "${to}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()
