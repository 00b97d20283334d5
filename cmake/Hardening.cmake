# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Hardening as Debian builds its packages, where asked for (the Makefile's
# builds and the .deb's ask): a packager of another system passes its own
# hardening in CFLAGS, CXXFLAGS and LDFLAGS, which CMake takes as they come.
# The flags are those that dpkg-buildflags adds for
# DEB_BUILD_MAINT_OPTIONS=hardening=+all (stack protector, _FORTIFY_SOURCE,
# format checks, full RELRO with BIND_NOW), a position-independent executable,
# and stack clash and CET protection where this dpkg leaves them out (Debian
# 12's adds them on no architecture).
#
# Only the hardening flags are taken: dpkg-buildflags' -O2 and -g would replace
# the build type's optimisation, so the flags are the difference between its
# output with hardening=+all and with hardening=-all. Debug builds stay
# unhardened (_FORTIFY_SOURCE needs an optimised build), and so do sanitizer
# builds (fortified calls bypass AddressSanitizer's checks of the plain ones).
option(QUENLO_HARDENING "Build with Debian's hardening flags (needs dpkg-buildflags)" OFF)
if(NOT QUENLO_HARDENING OR QUENLO_SANITIZE)
  return()
endif()

find_program(QUENLO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT QUENLO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "-DQUENLO_HARDENING=ON needs dpkg-buildflags (Debian's dpkg-dev); "
                      "without it the build takes the hardening of CXXFLAGS and LDFLAGS as they come")
endif()

# The flags dpkg-buildflags gives for VARIABLE (CPPFLAGS, CXXFLAGS, LDFLAGS)
# with the maintainer options OPTIONS, as a list.
function(quenlo_dpkg_buildflags options variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DEB_BUILD_OPTIONS DEB_BUILD_MAINT_OPTIONS=${options}
            ${QUENLO_DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

function(quenlo_hardening_flags variable out)
  quenlo_dpkg_buildflags(hardening=+all ${variable} hardened)
  quenlo_dpkg_buildflags(hardening=-all ${variable} plain)
  if(plain)
    list(REMOVE_ITEM hardened ${plain})
  endif()
  set(${out} ${hardened} PARENT_SCOPE)
endfunction()

quenlo_hardening_flags(CPPFLAGS quenlo_hardening_cppflags)
quenlo_hardening_flags(CXXFLAGS quenlo_hardening_cxxflags)
quenlo_hardening_flags(LDFLAGS quenlo_hardening_ldflags)

include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "QUENLO_HAS${flag}" supported)
  if(NOT flag IN_LIST quenlo_hardening_cxxflags)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      list(APPEND quenlo_hardening_cxxflags ${flag})
    endif()
  endif()
endforeach()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

message(STATUS "Hardening: ${quenlo_hardening_cppflags} ${quenlo_hardening_cxxflags} "
               "${quenlo_hardening_ldflags}, PIE")
foreach(flag IN LISTS quenlo_hardening_cppflags quenlo_hardening_cxxflags)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
foreach(flag IN LISTS quenlo_hardening_ldflags)
  add_link_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
