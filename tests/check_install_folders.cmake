# The installed program's paths to its data and icon, for install folders given relative to the
# prefix (as GNUInstallDirs sets them) or absolute (as some packagers pass them).
# Usage: cmake -DSRC=<source tree> -P check_install_folders.cmake
include(${SRC}/cmake/install_folders.cmake)
# prefix | program folder | target | the path the program takes from its folder
set(cases
  "/usr|games|share/games/kelvane|../share/games/kelvane"
  "/usr/local|games/|share/games/kelvane/|../share/games/kelvane"
  "/opt/kv|games|/opt/kv/share/games/kelvane|../share/games/kelvane"
  "/opt/kv|/opt/kv/games|share/games/kelvane|../share/games/kelvane"
  "/opt/kv|/opt/kv/games|/opt/kv/share/icons/hicolor/256x256/apps/k.png|../share/icons/hicolor/256x256/apps/k.png"
  "/usr|bin|/usr/share/icons/k.png|../share/icons/k.png"
  "/store/a-kelvane|/store/a-kelvane/bin|/store/b-data/share/games/kelvane|../../b-data/share/games/kelvane")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 prefix)
  list(GET fields 1 bindir)
  list(GET fields 2 target)
  list(GET fields 3 expected)
  kelvane_path_from_bindir(got "${prefix}" "${bindir}" "${target}")
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "prefix ${prefix}, program in ${bindir}, ${target}: got ${got}, not ${expected}")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed} install paths wrong")
endif()
message(STATUS "every install path leads from the program's folder to its file")
