# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# make install and make uninstall: the game into the desktop's menu, and
# exactly that out again.
#   cmake -DACTION=install -DBUILD_DIR=<build> -DPREFIX=<absolute> [-DDESTDIR=<staging root>] -P install.cmake
#   cmake -DACTION=uninstall -DPREFIX=<absolute> [-DDESTDIR=<staging root>] -P install.cmake
#
# install runs `cmake --install` and keeps a record of what it wrote under
# DESTDIR/PREFIX beside what it wrote, in share/quenlo: the files, the folders
# that did not exist before (DESTDIR/PREFIX itself among them), and the caches
# that did not. uninstall needs
# nothing but that record, so it works without the build tree: it removes
# those files, then those folders where they are empty (a folder that was
# there before stays, empty or not), and last the record and its folder. Each
# path in the record is relative to DESTDIR/PREFIX; one that leads outside is
# refused, and then nothing is removed.
#
# Both refresh the desktop's caches where their tools are installed: the menu
# entries' database (update-desktop-database) and the hicolor icon cache
# (gtk-update-icon-cache). A cache that install made goes with uninstall once
# there is nothing left for it to describe.

cmake_policy(VERSION 3.25)

foreach(var ACTION PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
if(NOT IS_ABSOLUTE "${PREFIX}")
  message(FATAL_ERROR "PREFIX must be an absolute folder, got '${PREFIX}'")
endif()
# CMake's lists are separated by ";", and the record and CMake's install
# manifest hold a path a line: such a folder name cannot be recorded faithfully.
foreach(var PREFIX DESTDIR)
  if("${${var}}" MATCHES "[;\n\r]")
    string(REPLACE "\n" "\\n" shown "${${var}}")
    message(FATAL_ERROR "${var} must not hold a ';' or a line break, got '${shown}'")
  endif()
endforeach()

# Where the files go, DESTDIR put before the prefix as cmake --install does
# (a relative DESTDIR taken from the current folder).
if(DESTDIR)
  cmake_path(ABSOLUTE_PATH DESTDIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
endif()
cmake_path(SET root NORMALIZE "${DESTDIR}/${PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" root "${root}")
set(applications "${root}/share/applications")
set(hicolor "${root}/share/icons/hicolor")
set(record_folder share/quenlo)
set(record "${root}/${record_folder}/installed.txt")
set(record_header "# What make install wrote here; make uninstall removes it")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${status})")
  endif()
endfunction()

# The record's path, normalised, in out; refuses a path that leads outside root.
function(under_root path out)
  cmake_path(SET normal NORMALIZE "${path}")
  if(IS_ABSOLUTE "${path}" OR normal STREQUAL "" OR normal MATCHES "^\\.\\.(/|$)")
    message(FATAL_ERROR "${record} names '${path}', which is not under ${root}; nothing removed")
  endif()
  set(${out} "${normal}" PARENT_SCOPE)
endfunction()

# Reads the record into <kind>_paths (file, folder, cache), relative to root;
# refuses the whole record if one line is not of its form.
function(read_record)
  set(file_paths)
  set(folder_paths)
  set(cache_paths)
  file(STRINGS "${record}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(file|folder|cache) (.+)$")
      under_root("${CMAKE_MATCH_2}" path)
      list(APPEND ${CMAKE_MATCH_1}_paths "${path}")
    elseif(NOT line STREQUAL record_header)
      message(FATAL_ERROR "${record} holds a line of no known kind, '${line}'; nothing removed")
    endif()
  endforeach()
  foreach(kind file folder cache)
    set(${kind}_paths ${${kind}_paths} PARENT_SCOPE)
  endforeach()
endfunction()

# Appends to folder_paths the folders above root/<relative> that do not exist yet.
function(note_new_folders relative)
  cmake_path(GET relative PARENT_PATH folder)
  while(NOT folder STREQUAL "" AND NOT EXISTS "${root}/${folder}")
    list(APPEND folder_paths "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(folder_paths ${folder_paths} PARENT_SCOPE)
endfunction()

# Brings the caches up to date with what their folders now hold. An icon
# cache is only kept where one is (or the theme's index is): elsewhere the
# desktop reads the folders themselves.
function(refresh_caches)
  find_program(update_desktop_database update-desktop-database)
  if(update_desktop_database AND IS_DIRECTORY "${applications}")
    run(${update_desktop_database} -q "${applications}")
  endif()
  find_program(gtk_update_icon_cache gtk-update-icon-cache)
  if(gtk_update_icon_cache AND IS_DIRECTORY "${hicolor}")
    run(${gtk_update_icon_cache} --quiet --force --ignore-theme-index "${hicolor}")
  endif()
endfunction()

if(ACTION STREQUAL "install")
  if(NOT BUILD_DIR OR NOT EXISTS "${BUILD_DIR}/cmake_install.cmake")
    message(FATAL_ERROR "'${BUILD_DIR}' is no configured build tree")
  endif()
  # A second install over the first keeps the first one's folders and caches;
  # its files are written anew.
  set(file_paths)
  set(folder_paths)
  set(cache_paths)
  if(EXISTS "${record}")
    read_record()
    set(file_paths)
  endif()
  # What install will write, learnt from an install into a stage first.
  set(stage "${BUILD_DIR}/quenlo-install-stage")
  file(REMOVE_RECURSE "${stage}")
  set(ENV{DESTDIR} "${stage}")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")
  cmake_path(SET staged_root NORMALIZE "${stage}/${PREFIX}")
  file(GLOB_RECURSE staged RELATIVE "${staged_root}" LIST_DIRECTORIES false "${staged_root}/*")
  file(REMOVE_RECURSE "${stage}")
  foreach(path IN LISTS staged)
    note_new_folders("${path}")
  endforeach()
  note_new_folders("${record_folder}/installed.txt")
  if(NOT EXISTS "${root}")
    list(APPEND folder_paths .)
  endif()
  foreach(cache share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache)
    if(NOT EXISTS "${root}/${cache}")
      list(APPEND cache_paths "${cache}")
    endif()
  endforeach()

  set(ENV{DESTDIR} "${DESTDIR}")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")
  # CMake's manifest names each file under the prefix; some versions put
  # DESTDIR before it, others do not.
  file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed)
  foreach(path IN LISTS installed)
    cmake_path(IS_PREFIX root "${path}" NORMALIZE under_destination)
    if(NOT under_destination)
      cmake_path(SET path NORMALIZE "${DESTDIR}/${path}")
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${root}")
    list(APPEND file_paths "${path}")
  endforeach()
  refresh_caches()

  set(text "${record_header}\n")
  foreach(kind file folder cache)
    list(REMOVE_DUPLICATES ${kind}_paths)
    foreach(path IN LISTS ${kind}_paths)
      string(APPEND text "${kind} ${path}\n")
    endforeach()
  endforeach()
  file(WRITE "${record}" "${text}")
  message(STATUS "Installed under ${root}; make uninstall removes it again")
elseif(ACTION STREQUAL "uninstall")
  if(NOT EXISTS "${record}")
    message(STATUS "Nothing of Quenlo is installed under ${root}: nothing to remove")
    return()
  endif()
  read_record()
  foreach(path IN LISTS file_paths)
    if(EXISTS "${root}/${path}" OR IS_SYMLINK "${root}/${path}")
      file(REMOVE "${root}/${path}")
    endif()
  endforeach()
  refresh_caches()
  foreach(path IN LISTS cache_paths)
    set(cache "${root}/${path}")
    cmake_path(GET cache PARENT_PATH folder)
    file(GLOB_RECURSE left LIST_DIRECTORIES false "${folder}/*")
    list(REMOVE_ITEM left "${cache}")
    if(NOT left)
      file(REMOVE "${cache}")
    endif()
  endforeach()
  file(REMOVE "${record}")
  # Deepest first, so that a folder's sub-folders are gone before it is tried.
  list(SORT folder_paths ORDER DESCENDING)
  # rmdir removes a folder only when it is empty.
  foreach(folder IN LISTS folder_paths)
    cmake_path(SET folder NORMALIZE "${root}/${folder}")
    if(IS_DIRECTORY "${folder}")
      execute_process(COMMAND rmdir "${folder}" ERROR_QUIET)
    endif()
  endforeach()
  message(STATUS "Removed what was installed under ${root}")
else()
  message(FATAL_ERROR "ACTION must be install or uninstall, got '${ACTION}'")
endif()
