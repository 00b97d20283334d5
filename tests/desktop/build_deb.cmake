# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Builds the .deb as a packager would, in WORK_DIR: a new build tree
# configured by cmake/package.cmake (a hardened Release installed in
# /usr/games), built, packed by CPack into WORK_DIR/package with the
# addresses and the maintainer of the calling build, and unpacked into
# WORK_DIR/root for the checks.
#
#   cmake -DSOURCE_DIR=<source> -DWORK_DIR=<dir> -DGENERATOR=<generator> -DCXX=<compiler>
#         -DHOMEPAGE=... -DSCREENSHOT_URL=... -DWEBSITE=... -DMAINTAINER=... -P build_deb.cmake
foreach(var SOURCE_DIR WORK_DIR GENERATOR CXX HOMEPAGE SCREENSHOT_URL WEBSITE MAINTAINER)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

get_filename_component(cmake_bin_dir ${CMAKE_COMMAND} DIRECTORY)
find_program(CPACK cpack HINTS ${cmake_bin_dir} NO_DEFAULT_PATH)
if(NOT CPACK)
  find_program(CPACK cpack REQUIRED)
endif()

file(REMOVE_RECURSE ${WORK_DIR})
quenlo_run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -C ${SOURCE_DIR}/cmake/package.cmake -DCMAKE_CXX_COMPILER=${CXX}
    -DQUENLO_HOMEPAGE=${HOMEPAGE} -DQUENLO_SCREENSHOT_URL=${SCREENSHOT_URL}
    -DQUENLO_WEBSITE=${WEBSITE} "-DQUENLO_PACKAGE_MAINTAINER=${MAINTAINER}")
quenlo_run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 4)
quenlo_run(${CPACK} --config ${WORK_DIR}/build/CPackConfig.cmake -B ${WORK_DIR}/package)
file(GLOB debs ${WORK_DIR}/package/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK_DIR}/package, found ${count}")
endif()
quenlo_run(dpkg-deb --extract ${debs} ${WORK_DIR}/root)
