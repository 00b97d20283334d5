# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# cmake -DLUPDATE=... -DSOURCES=<folder> -DTS_FILES=<a;b> -DWORK=<folder> -P check_translations.cmake
# Brings a copy of each translation's source up to date with the code, as
# lupdate does for the update_translations target, and fails on every entry
# that is then not a finished translation: a text new in the code (or never
# translated), one the code no longer has, or an empty one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  file(READ ${WORK}/${name} content)
  # One list item per message; the texts' own semicolons kept out of the way.
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "<message" ";<message" messages "${content}")
  list(REMOVE_AT messages 0)
  set(count 0)
  foreach(message IN LISTS messages)
    math(EXPR count "${count} + 1")
    string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "<translation[^>]*type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND failures "\n  ${name}: ${CMAKE_MATCH_1}: ${source}")
    elseif(message MATCHES "<translation>\\s*</translation>|<translation/>")
      string(APPEND failures "\n  ${name}: empty: ${source}")
    endif()
  endforeach()
  if(count EQUAL 0)
    string(APPEND failures "\n  ${name}: no texts at all")
  endif()
  message(STATUS "${name}: ${count} texts")
endforeach()
if(failures)
  string(REPLACE "<semicolon>" ";" failures "${failures}")
  message(FATAL_ERROR "Translations not finished (lupdate on the code, then Qt Linguist):${failures}")
endif()
