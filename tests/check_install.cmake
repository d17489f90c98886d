# Installs the build into a fresh temporary prefix, checks that every installed file is there,
# the game's data byte for byte as the build wrote it, runs desktop-file-validate and
# appstreamcli validate on the desktop entry and metainfo, and starts the installed game as a
# user would (check_installed_game.sh) after moving the whole prefix elsewhere: it finds its data
# relative to itself, reaches the title and writes nowhere but the user's data folder; with its
# data gone it says so and ends with status 1.
# Usage: cmake -DBUILD=<build dir> -DAPP_ID=<id> -DBINDIR=<games> -DGAMEDATADIR=<share/games/kelvane>
#          -DDATADIR=<share> -DMANDIR=<share/man> -DTESTS=<tests folder> -P check_install.cmake
# The prefix is a fresh folder under the system's temporary folder, which an ordinary user
# can reach wherever the build lives.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE)
file(CHMOD ${scratch} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(PREFIX ${scratch}/first)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${scratch})
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(desktop ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
set(icon ${PREFIX}/${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png)
set(gamedata ${PREFIX}/${GAMEDATADIR})
# The documentation folder is GNUInstallDirs' default, share/doc/<project>.
set(doc ${PREFIX}/${DATADIR}/doc/kelvane)
set(expected
  ${PREFIX}/${BINDIR}/kelvane ${desktop} ${icon} ${metainfo}
  ${PREFIX}/${MANDIR}/man6/kelvane.6.gz ${doc}/copyright ${doc}/changelog.gz ${gamedata}/bg/title.png ${gamedata}/voviva)
foreach(f ${expected})
  if(NOT EXISTS ${f})
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND diff -r ${BUILD}/starter-data ${gamedata} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${scratch})
  message(FATAL_ERROR "the installed data is not the build's starter data:\n${out}")
endif()

# The icon is a 256 x 256 PNG: the signature, then the IHDR size.
file(READ ${icon} header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000010000000100")
  message(FATAL_ERROR "the icon is not a 256x256 PNG: ${header}")
endif()

foreach(tool desktop-file-validate appstreamcli)
  find_program(${tool}_exe ${tool})
  if(NOT ${tool}_exe)
    message(FATAL_ERROR "${tool} is missing (scripts/setup test installs it)")
  endif()
endforeach()
execute_process(COMMAND ${desktop-file-validate_exe} ${desktop} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "error|warning")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND ${appstreamcli_exe} validate --no-net --explain ${metainfo}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# A relocated prefix: the program finds its data from its own place.
set(moved ${scratch}/moved)
file(RENAME ${PREFIX} ${moved})
execute_process(COMMAND bash ${TESTS}/check_installed_game.sh title ${moved}/${BINDIR}/kelvane ${moved}/${GAMEDATADIR} ${moved}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${scratch})
  message(FATAL_ERROR "the installed game from a neutral folder:\n${out}")
endif()
message(STATUS "${out}")
file(RENAME ${moved}/${GAMEDATADIR} ${scratch}/data-away)
execute_process(COMMAND bash ${TESTS}/check_installed_game.sh no-data ${moved}/${BINDIR}/kelvane
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${scratch})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game without its data:\n${out}")
endif()
message(STATUS "${out}")
message(STATUS "installed and valid: ${expected}")
