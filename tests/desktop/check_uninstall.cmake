# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# make install and make uninstall (cmake/install.cmake) into a staged
# /usr/local that already holds another program's menu entry, its desktop
# database and some folders, one of them empty: install puts the game where a
# menu finds it, twice over as a player may; uninstall, from the record
# install keeps beside the files and with no build tree given, then leaves
# every folder and file as it was, compared one by one, contents included. A
# second uninstall finds nothing to remove and succeeds; a record that names a
# path outside the prefix is refused, and nothing is removed.
#
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<build> -DWORK_DIR=<dir> -P check_uninstall.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

foreach(var SOURCE_DIR BUILD_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

set(prefix /usr/local)
set(destdir ${WORK_DIR}/staging)
set(root ${destdir}${prefix})

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${root}/bin ${root}/share/applications ${root}/share/icons/hicolor/48x48/apps
     ${root}/share/man)
file(WRITE ${root}/bin/other "#!/bin/sh\n")
file(WRITE ${root}/share/applications/other.desktop
     "[Desktop Entry]\nType=Application\nName=Other\nExec=other\nMimeType=text/x-other;\n")
find_program(update_desktop_database update-desktop-database)
if(update_desktop_database)
  quenlo_run(${update_desktop_database} -q ${root}/share/applications)
endif()

# Every folder and file under the staging root, a file with its checksum.
function(snapshot out)
  file(GLOB_RECURSE entries RELATIVE ${destdir} LIST_DIRECTORIES true ${destdir}/*)
  set(lines)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${destdir}/${entry})
      list(APPEND lines "${entry}/")
    else()
      file(MD5 ${destdir}/${entry} sum)
      list(APPEND lines "${entry} ${sum}")
    endif()
  endforeach()
  list(SORT lines)
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

function(install_script action)
  quenlo_run(${CMAKE_COMMAND} -DACTION=${action} -DBUILD_DIR=${BUILD_DIR} -DPREFIX=${prefix}
             -DDESTDIR=${destdir} -P ${SOURCE_DIR}/cmake/install.cmake)
endfunction()

# uninstall as make uninstall runs it, without the build tree; its status and
# output in <out>_status and <out>_output.
function(uninstall out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DACTION=uninstall -DPREFIX=${prefix} -DDESTDIR=${destdir}
                          -P ${SOURCE_DIR}/cmake/install.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out}_status ${status} PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

snapshot(before)
install_script(install)
install_script(install)

# Installed where a menu looks: the binary that Exec names in a folder of the
# login PATH (as Debian's login.defs sets it, where the system has one), the
# icon in the hicolor theme.
quenlo_installed_files(bin expected)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "install wrote no ${prefix}/${path}")
  endif()
endforeach()
set(id io.github.quenlo.Quenlo)
quenlo_desktop_key(${root}/share/applications/${id}.desktop Exec exec)
quenlo_desktop_key(${root}/share/applications/${id}.desktop Icon icon)
if(exec MATCHES "/" OR NOT EXISTS ${root}/bin/${exec})
  message(FATAL_ERROR "Exec=${exec} is not the name of the program in ${prefix}/bin")
endif()
if(EXISTS /etc/login.defs)
  file(STRINGS /etc/login.defs login_path REGEX "^ENV_PATH[ \t]")
  string(REGEX REPLACE "^ENV_PATH[ \t]+(PATH=)?" "" login_path "${login_path}")
  string(REPLACE ":" ";" login_path "${login_path}")
  if(login_path AND NOT ${prefix}/bin IN_LIST login_path)
    message(FATAL_ERROR "${prefix}/bin is not on the login PATH: ${login_path}")
  endif()
endif()
if(NOT EXISTS ${root}/share/icons/hicolor/48x48/apps/${icon}.png)
  message(FATAL_ERROR "Icon=${icon} is not in the hicolor theme under ${prefix}")
endif()
if(update_desktop_database)
  file(READ ${root}/share/applications/mimeinfo.cache database)
  if(NOT database MATCHES "text/x-other=other.desktop")
    message(FATAL_ERROR "the desktop database lost the other entry:\n${database}")
  endif()
endif()

# A record line that leads outside the prefix: refused, nothing removed.
set(record ${root}/share/quenlo/installed.txt)
if(NOT EXISTS ${record})
  message(FATAL_ERROR "install kept no record in ${prefix}/share/quenlo")
endif()
file(READ ${record} recorded)
file(WRITE ${WORK_DIR}/outside "not the game's\n")
file(RELATIVE_PATH outside ${root} ${WORK_DIR}/outside)
snapshot(installed)
foreach(line "file ${outside}" "file ${WORK_DIR}/outside" "folder ..")
  file(WRITE ${record} "${recorded}${line}\n")
  uninstall(refused)
  if(refused_status EQUAL 0 OR NOT refused_output MATCHES "not[ \n]+under")
    message(FATAL_ERROR "uninstall followed the record line '${line}' (${refused_status}):\n${refused_output}")
  endif()
  if(NOT EXISTS ${WORK_DIR}/outside)
    message(FATAL_ERROR "uninstall removed a file outside the prefix")
  endif()
  file(WRITE ${record} "${recorded}")
  snapshot(after_refusal)
  quenlo_compare_file_lists("the staging root after a refused record line" after_refusal installed)
endforeach()

uninstall(first)
if(NOT first_status EQUAL 0)
  message(FATAL_ERROR "uninstall failed (${first_status}):\n${first_output}")
endif()
snapshot(after)
quenlo_compare_file_lists("the staging root after install and uninstall" after before)

uninstall(second)
if(NOT second_status EQUAL 0 OR NOT second_output MATCHES "nothing[ \n]+to[ \n]+remove")
  message(FATAL_ERROR "a second uninstall did not say there is nothing to remove (${second_status}):\n${second_output}")
endif()
snapshot(after_second)
quenlo_compare_file_lists("the staging root after a second uninstall" after_second before)
