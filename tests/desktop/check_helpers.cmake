# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# The files the game installs, relative to the installation prefix, with the
# binary in BINDIR (bin, or games in the .deb): the one binary, the icon in
# the hicolor theme under the application id, the menu entry, the
# software-centre entry, the licence, the changelog and the manual page.
# Shared by the install and the .deb checks, with the helpers below.
function(quenlo_installed_files bindir out)
  set(${out}
    ${bindir}/quenlo
    share/applications/io.github.quenlo.Quenlo.desktop
    share/doc/quenlo/changelog.gz
    share/doc/quenlo/copyright
    share/icons/hicolor/128x128/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/16x16/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/256x256/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/32x32/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/48x48/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/64x64/apps/io.github.quenlo.Quenlo.png
    share/icons/hicolor/scalable/apps/io.github.quenlo.Quenlo.svg
    share/man/man6/quenlo.6.gz
    share/metainfo/io.github.quenlo.Quenlo.metainfo.xml
    PARENT_SCOPE)
endfunction()

# Fails unless the lists named by ACTUAL_VAR and EXPECTED_VAR hold the same
# entries, naming the missing and the unexpected ones.
function(quenlo_compare_file_lists what actual_var expected_var)
  set(missing ${${expected_var}})
  set(extra ${${actual_var}})
  if(missing AND extra)
    list(REMOVE_ITEM missing ${${actual_var}})
    list(REMOVE_ITEM extra ${${expected_var}})
  endif()
  if(missing OR extra)
    list(JOIN missing "\n  " missing_text)
    list(JOIN extra "\n  " extra_text)
    message(FATAL_ERROR "${what}:\nmissing:\n  ${missing_text}\nunexpected:\n  ${extra_text}")
  endif()
endfunction()

# Runs the command, failing with its output unless it succeeds.
function(quenlo_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${rc}):\n${out}")
  endif()
endfunction()

function(quenlo_expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: '${actual}', expected '${expected}'")
  endif()
endfunction()

# The one value of KEY in the [Desktop Entry] group of FILE.
function(quenlo_desktop_key file key out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${file}: expected one ${key}= line, found ${count}")
  endif()
  string(REGEX REPLACE "^${key}=" "" value "${lines}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The text of the first match of REGEX's group in TEXT.
function(quenlo_xml_value text regex what out)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "metainfo: no ${what}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# appstreamcli ARGS... with --strict --no-net, failing on any finding, less
# one from appstreamcli before 1.0 (Debian 12 has 0.16): it predates the
# <developer> element and reports it as an unknown tag. (1.0 in turn reports
# the older <developer_name> as deprecated, so the metainfo has <developer> only.)
function(quenlo_appstream_validate)
  execute_process(COMMAND appstreamcli --version OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
  if(NOT version MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
    message(FATAL_ERROR "appstreamcli --version: no version in '${version}'")
  endif()
  set(version ${CMAKE_MATCH_1})
  execute_process(COMMAND appstreamcli ${ARGN} --no-net --strict
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX MATCHALL "(^|\n) *[EWI]: [^\n]*" findings "${out}")
  set(accepted OFF)
  if(version VERSION_LESS 1.0)
    list(LENGTH findings before)
    list(FILTER findings EXCLUDE REGEX ": unknown-tag developer$")
    list(LENGTH findings after)
    if(after LESS before)
      set(accepted ON)
    endif()
  endif()
  if(findings OR (NOT rc EQUAL 0 AND NOT accepted))
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'appstreamcli ${command}' (AppStream ${version}) reported (${rc}):\n${out}")
  endif()
endfunction()
