# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Static analysis as two tests, run in builds without the sanitizers (included
# from tests/CMakeLists.txt), over this build's compile_commands.json: clang-tidy with the
# checked-in .clang-tidy, and cppcheck with .cppcheck-suppressions. Our own
# sources in these folders; the files moc and rcc write live in the build
# tree and Qt's headers are system headers. Any finding fails the test.
set(analysed_folders app window puzzle bench tests)
list(JOIN analysed_folders "|" folders_regex)
set(cppcheck_filters)
foreach(folder IN LISTS analysed_folders)
  list(APPEND cppcheck_filters "--file-filter=${PROJECT_SOURCE_DIR}/${folder}/*")
endforeach()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)

find_program(QUENLO_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
find_program(QUENLO_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
if(QUENLO_RUN_CLANG_TIDY AND QUENLO_CLANG_TIDY)
  add_test(NAME clang_tidy COMMAND ${QUENLO_RUN_CLANG_TIDY}
    -clang-tidy-binary ${QUENLO_CLANG_TIDY} -p ${CMAKE_BINARY_DIR} -j ${cores} -quiet
    "^${PROJECT_SOURCE_DIR}/(${folders_regex})/")
else()
  add_test(NAME clang_tidy COMMAND sh -c
    "echo 'clang-tidy is not installed (Debian package clang-tidy)'; exit 1")
endif()

find_program(QUENLO_CPPCHECK NAMES cppcheck)
if(QUENLO_CPPCHECK)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/cppcheck)
  add_test(NAME cppcheck COMMAND ${QUENLO_CPPCHECK}
    --project=${CMAKE_BINARY_DIR}/compile_commands.json -i${CMAKE_BINARY_DIR}/
    ${cppcheck_filters}
    --cppcheck-build-dir=${CMAKE_CURRENT_BINARY_DIR}/cppcheck -j ${cores}
    --std=c++20 --library=qt --enable=warning,style,performance,portability
    --suppressions-list=${PROJECT_SOURCE_DIR}/.cppcheck-suppressions
    --error-exitcode=1 --quiet)
else()
  add_test(NAME cppcheck COMMAND sh -c
    "echo 'cppcheck is not installed (Debian package cppcheck)'; exit 1")
endif()
set_tests_properties(clang_tidy cppcheck PROPERTIES LABELS static PROCESSORS ${cores})
