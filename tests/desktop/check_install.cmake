# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Installs the build tree into an empty prefix and checks what a desktop finds
# there: every file in its standard place (the binary in bin) and nothing else,
# an executable binary, a menu entry and a software-centre entry that name the
# binary, the icon and each other by the same id and the project's version,
# and both entries accepted by their validators as installed.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -DVERSION=<x.y> -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

foreach(var BUILD_DIR PREFIX VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

# Like quenlo_run, and also fails on any output (desktop-file-validate reports
# warnings with a zero status).
function(run_quiet)
  quenlo_run(${ARGN})
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT out STREQUAL "")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' reported:\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
quenlo_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
list(SORT installed)
quenlo_installed_files(bin expected_files)
list(SORT expected_files)
quenlo_compare_file_lists("installed files under ${PREFIX}" installed expected_files)

quenlo_run(test -x ${PREFIX}/bin/quenlo)

set(id io.github.quenlo.Quenlo)
set(entry ${PREFIX}/share/applications/${id}.desktop)
quenlo_desktop_key(${entry} Exec exec)
quenlo_desktop_key(${entry} Icon icon)
quenlo_expect("menu entry Exec" "${exec}" quenlo)
quenlo_expect("menu entry Icon" "${icon}" ${id})
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    message(FATAL_ERROR "no ${size}x${size} icon named ${icon}")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
  message(FATAL_ERROR "no scalable icon named ${icon}")
endif()

file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
quenlo_xml_value("${metainfo}" "<id>([^<]*)</id>" "id" component_id)
quenlo_xml_value("${metainfo}" "<launchable type=\"desktop-id\">([^<]*)</launchable>" "launchable" launchable)
quenlo_xml_value("${metainfo}" "<binary>([^<]*)</binary>" "provided binary" binary)
quenlo_xml_value("${metainfo}" "<release version=\"([^\"]*)\"" "release" release)
quenlo_expect("metainfo id" "${component_id}" ${id})
quenlo_expect("metainfo launchable" "${launchable}" ${id}.desktop)
quenlo_expect("metainfo binary" "${binary}" ${exec})
quenlo_expect("metainfo newest release" "${release}" ${VERSION})

run_quiet(desktop-file-validate ${entry})
quenlo_appstream_validate(validate-tree ${PREFIX})
