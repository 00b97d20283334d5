# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# make install and make uninstall: the game into the desktop's menu, and
# exactly that out again.
#   cmake -DACTION=install|uninstall -DBUILD_DIR=<build> -DPREFIX=<absolute>
#         [-DDESTDIR=<staging root>] -P install.cmake
#
# install runs `cmake --install` and keeps a record in BUILD_DIR of what it
# wrote under DESTDIR/PREFIX: the files (CMake's install manifest), the
# folders that did not exist before, and the caches that did not. uninstall
# removes those files, then those folders where they are empty; a folder that
# was there before stays, empty or not.
#
# Both refresh the desktop's caches where their tools are installed: the menu
# entries' database (update-desktop-database) and the hicolor icon cache
# (gtk-update-icon-cache). A cache that install made goes with uninstall once
# there is nothing left for it to describe.

cmake_policy(VERSION 3.25)

foreach(var ACTION BUILD_DIR PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
if(NOT IS_ABSOLUTE "${PREFIX}")
  message(FATAL_ERROR "PREFIX must be an absolute folder, got '${PREFIX}'")
endif()

# Where the files go, DESTDIR put before the prefix as cmake --install does
# (a relative DESTDIR taken from the current folder).
if(DESTDIR)
  cmake_path(ABSOLUTE_PATH DESTDIR BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} NORMALIZE)
endif()
cmake_path(SET root NORMALIZE "${DESTDIR}/${PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" root "${root}")
set(applications ${root}/share/applications)
set(hicolor ${root}/share/icons/hicolor)
set(caches ${applications}/mimeinfo.cache ${hicolor}/icon-theme.cache)
# One record per destination, so that installs into different places do not
# mix up what each wrote.
string(MD5 destination_key "${root}")
set(record ${BUILD_DIR}/quenlo-installed-${destination_key}.txt)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${status})")
  endif()
endfunction()

# Reads the record into <kind>_paths: file, folder and cache.
function(read_record)
  set(file_paths)
  set(folder_paths)
  set(cache_paths)
  if(EXISTS ${record})
    file(STRINGS ${record} lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^(file|folder|cache) (.+)$")
        list(APPEND ${CMAKE_MATCH_1}_paths "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endif()
  foreach(kind file folder cache)
    set(${kind}_paths ${${kind}_paths} PARENT_SCOPE)
  endforeach()
endfunction()

# Brings the caches up to date with what their folders now hold. An icon
# cache is only kept where one is (or the theme's index is): elsewhere the
# desktop reads the folders themselves.
function(refresh_caches)
  find_program(update_desktop_database update-desktop-database)
  if(update_desktop_database AND IS_DIRECTORY ${applications})
    run(${update_desktop_database} -q ${applications})
  endif()
  find_program(gtk_update_icon_cache gtk-update-icon-cache)
  if(gtk_update_icon_cache AND IS_DIRECTORY ${hicolor})
    run(${gtk_update_icon_cache} --quiet --force --ignore-theme-index ${hicolor})
  endif()
endfunction()

if(ACTION STREQUAL "install")
  if(NOT EXISTS ${BUILD_DIR}/cmake_install.cmake)
    message(FATAL_ERROR "${BUILD_DIR} is no configured build tree")
  endif()
  read_record()
  # A second install over the first keeps the first one's folders and caches.
  set(stage ${BUILD_DIR}/quenlo-install-stage)
  file(REMOVE_RECURSE ${stage})
  set(ENV{DESTDIR} ${stage})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
  cmake_path(SET staged_root NORMALIZE "${stage}/${PREFIX}")
  file(GLOB_RECURSE staged RELATIVE ${staged_root} LIST_DIRECTORIES false ${staged_root}/*)
  file(REMOVE_RECURSE ${stage})
  foreach(path IN LISTS staged)
    cmake_path(GET path PARENT_PATH folder)
    set(folder ${root}/${folder})
    while(NOT EXISTS ${folder})
      list(APPEND folder_paths ${folder})
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  foreach(cache IN LISTS caches)
    if(NOT EXISTS ${cache})
      list(APPEND cache_paths ${cache})
    endif()
  endforeach()

  set(ENV{DESTDIR} ${DESTDIR})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
  # CMake's manifest names each file under the prefix; some versions put
  # DESTDIR before it, others do not.
  file(STRINGS ${BUILD_DIR}/install_manifest.txt installed)
  foreach(path IN LISTS installed)
    cmake_path(IS_PREFIX root "${path}" NORMALIZE under_root)
    if(NOT under_root)
      cmake_path(SET path NORMALIZE "${DESTDIR}/${path}")
    endif()
    list(APPEND file_paths ${path})
  endforeach()
  refresh_caches()

  set(text)
  foreach(kind file folder cache)
    list(REMOVE_DUPLICATES ${kind}_paths)
    foreach(path IN LISTS ${kind}_paths)
      string(APPEND text "${kind} ${path}\n")
    endforeach()
  endforeach()
  file(WRITE ${record} "${text}")
  message(STATUS "Installed under ${root}; make uninstall removes it again")
elseif(ACTION STREQUAL "uninstall")
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "Nothing is recorded as installed under ${root} from ${BUILD_DIR}")
  endif()
  read_record()
  foreach(path IN LISTS file_paths)
    if(EXISTS ${path} OR IS_SYMLINK ${path})
      file(REMOVE ${path})
    endif()
  endforeach()
  refresh_caches()
  foreach(cache IN LISTS cache_paths)
    cmake_path(GET cache PARENT_PATH folder)
    file(GLOB_RECURSE left LIST_DIRECTORIES false ${folder}/*)
    list(REMOVE_ITEM left ${cache})
    if(NOT left)
      file(REMOVE ${cache})
    endif()
  endforeach()
  # Deepest first, so that a folder's sub-folders are gone before it is tried.
  list(SORT folder_paths ORDER DESCENDING)
  # rmdir removes a folder only when it is empty.
  foreach(folder IN LISTS folder_paths)
    if(IS_DIRECTORY ${folder})
      execute_process(COMMAND rmdir ${folder} ERROR_QUIET)
    endif()
  endforeach()
  file(REMOVE ${record})
  message(STATUS "Removed what was installed under ${root}")
else()
  message(FATAL_ERROR "ACTION must be install or uninstall, got '${ACTION}'")
endif()
