# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# make run for a player without root: the packages it installs first
# (deps-game) asked for by a user who is not root, with a package that is
# surely not installed. Without sudo, and with a sudo that refuses (the player
# is not in the sudoers file), make fails with one line that names the
# missing package and the apt-get command an administrator would run. With
# every package installed it succeeds without calling sudo at all.
#
#   cmake -DSOURCE_DIR=<source> -DWORK_DIR=<dir> -P check_no_root.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/path_without.cmake)

foreach(var SOURCE_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
find_program(MAKE NAMES gmake make REQUIRED)
find_program(DPKG_QUERY dpkg-query)

file(REMOVE_RECURSE "${WORK_DIR}")
set(no_sudo "${WORK_DIR}/no-sudo")
quenlo_path_without("${no_sudo}" "^sudo$")
# A sudo as a player outside the sudoers file meets it; it notes each call.
set(refusing_sudo "${WORK_DIR}/refusing-sudo")
set(sudo_called "${WORK_DIR}/sudo-called")
file(MAKE_DIRECTORY "${refusing_sudo}")
file(CONFIGURE OUTPUT "${refusing_sudo}/sudo" CONTENT
     "#!/bin/sh\necho \"$*\" >> '${sudo_called}'\necho 'player is not in the sudoers file.' >&2\nexit 1\n")
file(CHMOD "${refusing_sudo}/sudo" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
# The folders must be open to the user the test runs make as.
file(CHMOD "${WORK_DIR}" "${no_sudo}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)

# As root the test drops to nobody; as anyone else it stays that user.
set(as_player)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid EQUAL 0)
  find_program(SETPRIV setpriv REQUIRED)
  set(as_player "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
endif()

# make deps-game with PATH and the package list (empty: the Makefile's own);
# status and output in <out>_status and <out>_output.
function(deps_game path packages out)
  set(list_given)
  if(packages)
    set(list_given "GAME_PACKAGES=${packages}")
  endif()
  execute_process(COMMAND ${as_player} /usr/bin/env -i "PATH=${path}" HOME=/nonexistent
                          "${MAKE}" -C "${SOURCE_DIR}" --no-print-directory deps-game ${list_given}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out}_status ${status} PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

set(absent quenlo-surely-not-an-installed-package)
if(NOT DPKG_QUERY)
  # Not Debian: make says so, and what to do instead.
  deps_game("${no_sudo}" "${absent}" other)
  if(other_status EQUAL 0 OR NOT other_output MATCHES "no apt-get")
    message(FATAL_ERROR "make deps-game on a system without apt (${other_status}):\n${other_output}")
  endif()
  return()
endif()

foreach(case "no sudo" "a refusing sudo")
  if(case STREQUAL "no sudo")
    set(path "${no_sudo}")
  else()
    set(path "${refusing_sudo}:${no_sudo}")
  endif()
  deps_game("${path}" "dpkg ${absent}" missing)
  # Each line one list entry: a ";" in it would split it.
  string(REPLACE ";" "," said "${missing_output}")
  string(REGEX MATCHALL "[^\n]*apt-get install[^\n]*" lines "${said}")
  list(LENGTH lines count)
  if(missing_status EQUAL 0 OR NOT count EQUAL 1
     OR NOT lines MATCHES "missing.* ${absent}\\..* apt-get install --no-install-recommends ${absent}$"
     OR lines MATCHES "dpkg")
    message(FATAL_ERROR "with ${case}, make deps-game said not one line with the missing package "
                        "and the command to install it (${missing_status}):\n${missing_output}")
  endif()
endforeach()

# The game's own list, all installed where the tests are built.
file(REMOVE "${sudo_called}")
deps_game("${refusing_sudo}:${no_sudo}" "" present)
if(NOT present_status EQUAL 0 OR EXISTS "${sudo_called}" OR NOT present_output STREQUAL "")
  message(FATAL_ERROR "with every package installed, make deps-game asked for a right or failed "
                      "(${present_status}):\n${present_output}")
endif()
