# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Initial cache of the .deb's build: a hardened Release of the game alone,
# installed where Debian installs games.
#   cmake -S . -B build-deb -C cmake/package.cmake
#   cmake --build build-deb -j
#   cpack --config build-deb/CPackConfig.cmake -B build-deb/package
set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type")
set(QUENLO_INSTALL_BINDIR games CACHE STRING "Folder under the prefix that the game is installed in")
set(QUENLO_HARDENING ON CACHE BOOL "Build with Debian's hardening flags (needs dpkg-buildflags)")
set(QUENLO_BENCHMARKS OFF CACHE BOOL "Build the benchmarks")
set(BUILD_TESTING OFF CACHE BOOL "Build the tests")
