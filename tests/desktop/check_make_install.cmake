# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# make install and make uninstall with the PREFIX and DESTDIR a player may
# type: folder names with blanks, quotes and dollars are taken as they are,
# and nothing in them is run, by make or by the shell; one that cannot be
# recorded (a ';' or a line break in it) is refused before anything is
# written. Each case installs the build tree, finds the program where the
# names say, and uninstalls it, leaving no folder that install made.
#
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<build> -DWORK_DIR=<dir> -P check_make_install.cmake
cmake_policy(VERSION 3.25)

foreach(var SOURCE_DIR BUILD_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
find_program(MAKE NAMES gmake make REQUIRED)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# What a command hidden in a name would leave, were it run.
set(ran "${WORK_DIR}/ran")

# make ACTION with PREFIX and DESTDIR as one argument each, the release not
# built again; its status and output in <out>_status and <out>_output.
function(make_with action prefix destdir out)
  execute_process(COMMAND "${MAKE}" -C "${SOURCE_DIR}" --no-print-directory -o release "${action}"
                          "RELEASE_DIR=${BUILD_DIR}" "PREFIX=${prefix}" "DESTDIR=${destdir}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out}_status ${status} PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

# Installs and uninstalls under names the Makefile must take as they are.
function(installs_as_named prefix destdir)
  set(root "${destdir}${prefix}")
  make_with(install "${prefix}" "${destdir}" installed)
  if(NOT installed_status EQUAL 0 OR NOT EXISTS "${root}/bin/quenlo")
    message(FATAL_ERROR "make install PREFIX='${prefix}' DESTDIR='${destdir}' did not install "
                        "into '${root}' (${installed_status}):\n${installed_output}")
  endif()
  make_with(uninstall "${prefix}" "${destdir}" removed)
  if(NOT removed_status EQUAL 0 OR EXISTS "${root}")
    message(FATAL_ERROR "make uninstall PREFIX='${prefix}' DESTDIR='${destdir}' left '${root}' "
                        "(${removed_status}):\n${removed_output}")
  endif()
endfunction()

# Refused before anything is written.
function(refused prefix destdir)
  make_with(install "${prefix}" "${destdir}" installed)
  file(GLOB_RECURSE written "${WORK_DIR}/*")
  if(installed_status EQUAL 0 OR NOT installed_output MATCHES "must not hold" OR written)
    message(FATAL_ERROR "make install PREFIX='${prefix}' DESTDIR='${destdir}' was not refused "
                        "(${installed_status}), wrote '${written}':\n${installed_output}")
  endif()
endfunction()

installs_as_named("/opt/my games" "${WORK_DIR}/stage with blanks")
installs_as_named("/opt/it's \"quoted\"" "${WORK_DIR}/stage")
installs_as_named("/opt/$(shell touch ${ran})$(touch ${ran})`touch ${ran}`$HOME" "${WORK_DIR}/stage")
refused("/opt/games;touch ${ran}" "${WORK_DIR}/stage")
refused("/opt/games\ntouch ${ran}" "${WORK_DIR}/stage")
refused("/opt/games" "${WORK_DIR}/stage;touch ${ran}")
if(EXISTS "${ran}")
  message(FATAL_ERROR "a command in PREFIX or DESTDIR was run")
endif()
