# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# reuse lints every file under its root but what the version control ignores;
# a tree unpacked from a release tarball has no repository, and its build
# trees would be linted as if they were source. So the source files are copied
# into STAGE_DIR, leaving out every CMake build tree (a folder that holds a
# CMakeCache.txt, whatever its name) and what .gitignore leaves out, and the
# copy is linted: the same files with git or without it.
#   cmake -DSOURCE_DIR=... -DSTAGE_DIR=... -P check_reuse.cmake

foreach(var SOURCE_DIR STAGE_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# The patterns of the top .gitignore as regular expressions over a path
# relative to SOURCE_DIR. Only the forms this tree uses are understood: a
# name or a /rooted path with * and ?, a trailing / for folders only; any
# other form stops the check rather than be read wrongly.
set(file_patterns "")
set(folder_patterns "")
if(EXISTS "${SOURCE_DIR}/.gitignore")
  file(STRINGS "${SOURCE_DIR}/.gitignore" lines)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^!|\\*\\*|\\[|\\\\")
      message(FATAL_ERROR ".gitignore: \"${line}\" is a form this check does not read")
    endif()
    set(folders_only OFF)
    if(line MATCHES "/$")
      set(folders_only ON)
      string(REGEX REPLACE "/$" "" line "${line}")
    endif()
    # A pattern with a slash is rooted at the top; one without matches a
    # name at any depth.
    if(line MATCHES "/")
      string(REGEX REPLACE "^/" "" line "${line}")
      set(prefix "^")
    else()
      set(prefix "(^|/)")
    endif()
    string(REGEX REPLACE "([.+^$(){}|])" "\\\\\\1" regex "${line}")
    string(REPLACE "*" "[^/]*" regex "${regex}")
    string(REPLACE "?" "[^/]" regex "${regex}")
    list(APPEND folder_patterns "${prefix}${regex}$")
    if(NOT folders_only)
      list(APPEND file_patterns "${prefix}${regex}$")
    endif()
  endforeach()
endif()

function(quenlo_matches_any path patterns_var out)
  foreach(pattern IN LISTS ${patterns_var})
    if(path MATCHES "${pattern}")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${STAGE_DIR}")

# Walk the tree from the top, pruning left-out folders before entering them.
set(pending ".")
set(copied 0)
while(pending)
  list(POP_FRONT pending folder)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(name STREQUAL ".git")
      continue()
    endif()
    if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT IS_SYMLINK "${SOURCE_DIR}/${entry}")
      quenlo_matches_any("${entry}" folder_patterns ignored)
      if(NOT ignored AND NOT EXISTS "${SOURCE_DIR}/${entry}/CMakeCache.txt")
        list(APPEND pending "${entry}")
      endif()
    else()
      quenlo_matches_any("${entry}" file_patterns ignored)
      if(NOT ignored)
        get_filename_component(parent "${STAGE_DIR}/${entry}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(COPY_FILE "${SOURCE_DIR}/${entry}" "${STAGE_DIR}/${entry}")
        math(EXPR copied "${copied} + 1")
      endif()
    endif()
  endforeach()
endwhile()
message(STATUS "${copied} files of ${SOURCE_DIR} staged in ${STAGE_DIR}")

execute_process(COMMAND reuse --root "${STAGE_DIR}" lint RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "reuse lint failed (status ${status})")
endif()
