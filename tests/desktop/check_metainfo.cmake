# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Checks the configured software-centre entry: accepted by appstreamcli
# --strict, with the configured homepage and screenshot addresses, and the
# screenshot's size as file(1) reads it from the PNG.
#
#   cmake -DMETAINFO=<file> -DSCREENSHOT=<png> -DHOMEPAGE=... -DSCREENSHOT_URL=... -P check_metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

foreach(var METAINFO SCREENSHOT HOMEPAGE SCREENSHOT_URL)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

quenlo_appstream_validate(validate ${METAINFO})

file(READ ${METAINFO} metainfo)
quenlo_xml_value("${metainfo}" "<url type=\"homepage\">([^<]*)</url>" "homepage" homepage)
quenlo_expect("metainfo homepage" "${homepage}" "${HOMEPAGE}")
quenlo_xml_value("${metainfo}" "<developer id=\"[^\"]+\">[ \n]*<name>([^<]+)</name>" "developer" developer)
quenlo_xml_value("${metainfo}" "<screenshot type=\"default\">[ \n]*<caption>([^<]+)</caption>" "caption" caption)
quenlo_xml_value("${metainfo}" "<image type=\"source\" (width=\"[0-9]+\" height=\"[0-9]+\")>" "image size" size)
quenlo_xml_value("${metainfo}" "<image type=\"source\"[^>]*>([^<]*)</image>" "image" image)
quenlo_expect("metainfo screenshot" "${image}" "${SCREENSHOT_URL}")

# "PNG image data, 1106 x 664, 8-bit/color RGB, non-interlaced"
execute_process(COMMAND file --brief ${SCREENSHOT} OUTPUT_VARIABLE type COMMAND_ERROR_IS_FATAL ANY)
if(NOT type MATCHES "^PNG image data, ([0-9]+) x ([0-9]+),")
  message(FATAL_ERROR "${SCREENSHOT}: not a PNG: ${type}")
endif()
quenlo_expect("metainfo screenshot size" "${size}" "width=\"${CMAKE_MATCH_1}\" height=\"${CMAKE_MATCH_2}\"")
