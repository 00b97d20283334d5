# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# The game configured, built and installed as a packager of another system
# would: `cmake -S . -B build` with no option, the packager's own flags in
# CXXFLAGS and LDFLAGS, and none of what only Debian or the tests bring within
# reach: no Google Benchmark (its package is not to be found), and a PATH
# without dpkg-buildflags, clang-tidy or cppcheck. Fails if any of them is
# required again, or if the packager's flags do not reach the compiler and the
# linker.
#
#   cmake -DSOURCE_DIR=<source> -DWORK_DIR=<dir> -DGENERATOR=<generator> -DCXX=<compiler>
#         [-DMAKE_PROGRAM=<make or ninja>] -P check_plain_build.cmake
cmake_policy(VERSION 3.25)

foreach(var SOURCE_DIR WORK_DIR GENERATOR CXX)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

# Out of reach: Debian's flags tool and the analysers.
set(hidden_tools "^(dpkg-buildflags|clang-tidy.*|run-clang-tidy.*|cppcheck.*)$")
# Flags a packager passes, each one the build must hand on as it is.
set(packager_cxxflags "-O2 -fstack-protector-all -DQUENLO_PACKAGER_FLAG=1")
set(packager_ldflags "-Wl,-z,noexecstack")

file(REMOVE_RECURSE "${WORK_DIR}")
# A PATH of its own: every program of the caller's PATH but the hidden ones.
include(${CMAKE_CURRENT_LIST_DIR}/path_without.cmake)
set(tools "${WORK_DIR}/bin")
quenlo_path_without("${tools}" "${hidden_tools}")

# Runs the command in that PATH with the packager's flags, failing with its
# output unless it succeeds; the output in out.
function(run_as_packager out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${tools}" "CXXFLAGS=${packager_cxxflags}"
            "LDFLAGS=${packager_ldflags}" --unset=CFLAGS --unset=CPPFLAGS --unset=CXX ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "'${command}' failed (${status}):\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(build "${WORK_DIR}/build")
set(generator_args -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}")
if(MAKE_PROGRAM)
  list(APPEND generator_args "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
run_as_packager(configured ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" ${generator_args}
                -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
foreach(said "Benchmarks: not built")
  if(NOT configured MATCHES "${said}")
    message(FATAL_ERROR "the configure did not say '${said}':\n${configured}")
  endif()
endforeach()
if(configured MATCHES "Hardening:")
  message(FATAL_ERROR "a plain configure added Debian's hardening:\n${configured}")
endif()
file(STRINGS "${build}/CMakeCache.txt" testing REGEX "^BUILD_TESTING:")
if(NOT testing STREQUAL "BUILD_TESTING:BOOL=OFF")
  message(FATAL_ERROR "a plain configure builds the tests: ${testing}")
endif()

run_as_packager(built ${CMAKE_COMMAND} --build "${build}" --parallel 4 --verbose)
foreach(flags IN ITEMS "${packager_cxxflags}" "${packager_ldflags}")
  string(FIND "${built}" "${flags}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the build did not pass on the packager's '${flags}'")
  endif()
endforeach()

# Installed into the standard folders under the prefix.
set(prefix "${WORK_DIR}/prefix")
run_as_packager(installed ${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
foreach(path bin/quenlo share/applications/io.github.quenlo.Quenlo.desktop share/man/man6/quenlo.6.gz)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "cmake --install wrote no ${path} under the prefix:\n${installed}")
  endif()
endforeach()
