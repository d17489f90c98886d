# Installs the build into a fresh temporary prefix, checks that every installed file is there,
# and runs desktop-file-validate and appstreamcli validate on the desktop entry and metainfo.
# Usage: cmake -DBUILD=<build dir> -DPREFIX=<temporary prefix> -DAPP_ID=<id> -DBINDIR=<bin>
#          -DDATADIR=<share> -DMANDIR=<share/man> -P check_install.cmake   (the GNUInstallDirs ones)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(desktop ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
set(icon ${PREFIX}/${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png)
set(expected
  ${PREFIX}/${BINDIR}/kelvane ${desktop} ${icon} ${metainfo}
  ${PREFIX}/${MANDIR}/man6/kelvane.6)
foreach(f ${expected})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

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
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed and valid: ${expected}")
