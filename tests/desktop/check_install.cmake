# Installs the build tree into an empty prefix and checks what a desktop finds
# there: every file in its standard place and nothing else, an executable
# binary, a menu entry and a software-centre entry that name the binary, the
# icon and each other by the same id and the project's version, and both
# entries accepted by their validators as installed.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -DVERSION=<x.y> -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

foreach(var BUILD_DIR PREFIX VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${rc}):\n${out}")
  endif()
endfunction()

# The one value of KEY in the [Desktop Entry] group of FILE.
function(desktop_key file key out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${file}: expected one ${key}= line, found ${count}")
  endif()
  string(REGEX REPLACE "^${key}=" "" value "${lines}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The text of the first match of REGEX's group in TEXT.
function(xml_value text regex what out)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "metainfo: no ${what}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Like run, and also fails on any output (desktop-file-validate reports
# warnings with a zero status).
function(run_quiet)
  run(${ARGN})
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT out STREQUAL "")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' reported:\n${out}")
  endif()
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: '${actual}', expected '${expected}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
list(SORT installed)
set(expected_files ${QUENLO_INSTALLED_FILES})
list(SORT expected_files)
quenlo_compare_file_lists("installed files under ${PREFIX}" installed expected_files)

run(test -x ${PREFIX}/bin/quenlo)

set(id io.github.quenlo.Quenlo)
set(entry ${PREFIX}/share/applications/${id}.desktop)
desktop_key(${entry} Exec exec)
desktop_key(${entry} Icon icon)
expect("menu entry Exec" "${exec}" quenlo)
expect("menu entry Icon" "${icon}" ${id})
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    message(FATAL_ERROR "no ${size}x${size} icon named ${icon}")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
  message(FATAL_ERROR "no scalable icon named ${icon}")
endif()

file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
xml_value("${metainfo}" "<id>([^<]*)</id>" "id" component_id)
xml_value("${metainfo}" "<launchable type=\"desktop-id\">([^<]*)</launchable>" "launchable" launchable)
xml_value("${metainfo}" "<binary>([^<]*)</binary>" "provided binary" binary)
xml_value("${metainfo}" "<release version=\"([^\"]*)\"" "release" release)
expect("metainfo id" "${component_id}" ${id})
expect("metainfo launchable" "${launchable}" ${id}.desktop)
expect("metainfo binary" "${binary}" ${exec})
expect("metainfo newest release" "${release}" ${VERSION})

run_quiet(desktop-file-validate ${entry})
run(appstreamcli validate-tree --no-net --strict ${PREFIX})
