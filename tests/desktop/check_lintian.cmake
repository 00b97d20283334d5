# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Runs lintian --pedantic on the .deb that build_deb.cmake left in WORK_DIR
# and fails on any error or warning, and on any informational or pedantic tag
# not explained in EXPLAINED below.
#
#   cmake -DWORK_DIR=<dir> -P check_lintian.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT WORK_DIR)
  message(FATAL_ERROR "WORK_DIR not given")
endif()

# Tags that are fine for this package, each with the reason (none so far):
#   <tag>  <why it stays>
set(EXPLAINED)

file(GLOB deb ${WORK_DIR}/package/*.deb)
execute_process(COMMAND lintian --pedantic --display-info --no-cfg ${deb}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
# Lines such as "W: quenlo: hardening-no-bindnow [usr/games/quenlo]".
string(REGEX MATCHALL "(^|\n)[A-Z]: [^:\n]+: [^ \n]+" tags "${out}")
set(unexplained)
foreach(line IN LISTS tags)
  string(STRIP "${line}" line)
  string(REGEX REPLACE "^([A-Z]): [^:]+: (.*)$" "\\1;\\2" level_tag "${line}")
  list(GET level_tag 0 level)
  list(GET level_tag 1 tag)
  if(level MATCHES "^[EWF]$" OR NOT tag IN_LIST EXPLAINED)
    list(APPEND unexplained "${line}")
  endif()
endforeach()
if(unexplained OR NOT rc EQUAL 0)
  list(JOIN unexplained "\n" text)
  message(FATAL_ERROR "lintian (${rc}):\n${text}\n${err}")
endif()
