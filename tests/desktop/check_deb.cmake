# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Checks the .deb that build_deb.cmake left in WORK_DIR as dpkg sees it: the control fields (name,
# the project's version, section, this machine's architecture, maintainer and
# homepage as configured, dependencies found from the linked Qt libraries, Qt's
# Wayland plugin recommended),
# exactly the installed files under /usr with the binary in /usr/games, as
# Debian installs games, and a menu entry, software-centre entry and manual
# page (section 6, games) that name that binary.
#
#   cmake -DWORK_DIR=<dir> -DVERSION=<x.y> -DMAINTAINER=... -DHOMEPAGE=... -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

foreach(var WORK_DIR VERSION MAINTAINER HOMEPAGE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

function(output out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${rc}):\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

file(GLOB deb ${WORK_DIR}/package/*.deb)
output(arch dpkg --print-architecture)
get_filename_component(deb_name "${deb}" NAME)
quenlo_expect("package file" "${deb_name}" "quenlo_${VERSION}_${arch}.deb")

foreach(field Package Version Section Architecture Maintainer Homepage Depends Recommends
              Description)
  output(value dpkg-deb --field ${deb} ${field})
  set(field_${field} "${value}")
endforeach()
quenlo_expect(Package "${field_Package}" quenlo)
quenlo_expect(Version "${field_Version}" ${VERSION})
quenlo_expect(Section "${field_Section}" games)
quenlo_expect(Architecture "${field_Architecture}" ${arch})
quenlo_expect(Maintainer "${field_Maintainer}" "${MAINTAINER}")
quenlo_expect(Homepage "${field_Homepage}" "${HOMEPAGE}")
# Qt's Wayland plugin, for a native window on Wayland desktops, and Qt's
# translations, for its own texts in the player's language.
quenlo_expect(Recommends "${field_Recommends}" "qt6-wayland, qt6-translations-l10n")
if(field_Description STREQUAL "")
  message(FATAL_ERROR "no Description")
endif()

# Depends is filled in only when dpkg-shlibdeps could read the binary: it names
# the package of every library the binary links, as this machine's dpkg knows
# it (Debian 13 renamed some for 64-bit time, libqt6core6 to libqt6core6t64).
set(binary ${WORK_DIR}/root/usr/games/quenlo)
output(dynamic objdump -p ${binary})
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dynamic}")
list(TRANSFORM needed REPLACE "NEEDED +" "")
foreach(library libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6)
  if(NOT library IN_LIST needed)
    message(FATAL_ERROR "${binary} does not link ${library}: ${needed}")
  endif()
endforeach()
output(multiarch dpkg-architecture -qDEB_HOST_MULTIARCH)
string(REPLACE ", " ";" depends "${field_Depends}")
list(TRANSFORM depends REPLACE " .*" "")
foreach(library IN LISTS needed)
  # "libqt6core6t64:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6"
  output(owner dpkg-query --search "*/${multiarch}/${library}")
  string(REGEX MATCH "^[^:, \n]+" package "${owner}")
  if(NOT package IN_LIST depends)
    message(FATAL_ERROR "Depends does not name ${package}, which has ${library}: '${field_Depends}'")
  endif()
endforeach()

# Regular files in the package: "-rwxr-xr-x root/root 143040 2026-12-22 12:22 ./usr/games/quenlo".
output(listing dpkg-deb --contents ${deb})
string(REPLACE "\n" ";" lines "${listing}")
set(packed)
foreach(line IN LISTS lines)
  if(line MATCHES "^-[^ ]+ +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.*)$")
    list(APPEND packed ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT packed)
quenlo_installed_files(games installed)
set(expected_files)
foreach(path IN LISTS installed)
  list(APPEND expected_files usr/${path})
endforeach()
list(SORT expected_files)
quenlo_compare_file_lists("files in ${deb_name}" packed expected_files)
if(NOT listing MATCHES "(^|\n)-rwxr-xr-x [^\n]* \\./usr/games/quenlo(\n|$)")
  message(FATAL_ERROR "usr/games/quenlo is not packed as an executable:\n${listing}")
endif()

# The entries and the manual page name the binary in /usr/games.
set(root ${WORK_DIR}/root)
set(id io.github.quenlo.Quenlo)
quenlo_desktop_key(${root}/usr/share/applications/${id}.desktop Exec exec)
if(NOT EXISTS ${root}/usr/games/${exec})
  message(FATAL_ERROR "menu entry starts '${exec}', which is not in /usr/games")
endif()
file(READ ${root}/usr/share/metainfo/${id}.metainfo.xml metainfo)
quenlo_xml_value("${metainfo}" "<binary>([^<]*)</binary>" "provided binary" binary)
quenlo_expect("metainfo binary" "${binary}" "${exec}")
if(NOT EXISTS ${root}/usr/share/man/man6/${exec}.6.gz)
  message(FATAL_ERROR "no manual page ${exec}(6) for /usr/games/${exec}")
endif()
