# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Static analysis as tests, run in builds without the sanitizers (included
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
# clang-tidy takes some ten seconds of CPU a file, most of it in Qt's headers, so
# the whole tree is several parts, each a test of its own well inside CTest's
# time limit on a small machine: the game, the rig and the real-window tests
# apart, and the last part every analysed file that none of those holds.
set(clang_tidy_parts game rig realwindow rest)
set(clang_tidy_game app window puzzle)
set(clang_tidy_rig tests/rig tests/stress)
set(clang_tidy_realwindow tests/realwindow)
set(clang_tidy_apart ${clang_tidy_game} ${clang_tidy_rig} ${clang_tidy_realwindow})
list(JOIN clang_tidy_apart "|" apart_regex)
set(clang_tidy_tests)
foreach(part IN LISTS clang_tidy_parts)
  if(part STREQUAL "rest")
    set(files "^${PROJECT_SOURCE_DIR}/(?!(${apart_regex})/)(${folders_regex})/")
  else()
    list(JOIN clang_tidy_${part} "|" part_regex)
    set(files "^${PROJECT_SOURCE_DIR}/(${part_regex})/")
  endif()
  if(QUENLO_RUN_CLANG_TIDY AND QUENLO_CLANG_TIDY)
    add_test(NAME clang_tidy_${part} COMMAND ${QUENLO_RUN_CLANG_TIDY}
      -clang-tidy-binary ${QUENLO_CLANG_TIDY} -p ${CMAKE_BINARY_DIR} -j ${cores} -quiet "${files}")
  else()
    add_test(NAME clang_tidy_${part} COMMAND sh -c
      "echo 'clang-tidy is not installed (Debian package clang-tidy)'; exit 1")
  endif()
  list(APPEND clang_tidy_tests clang_tidy_${part})
endforeach()

find_program(QUENLO_CPPCHECK NAMES cppcheck)
if(QUENLO_CPPCHECK)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/cppcheck)
  # From 2.11 cppcheck follows only so many branches of a function unless asked
  # to follow all, and notes each file where it stopped; 2.10 does not know the
  # option.
  execute_process(COMMAND ${QUENLO_CPPCHECK} --version OUTPUT_VARIABLE cppcheck_version)
  string(REGEX MATCH "[0-9]+\\.[0-9]+" cppcheck_version "${cppcheck_version}")
  set(cppcheck_depth)
  if(cppcheck_version VERSION_GREATER_EQUAL 2.11)
    set(cppcheck_depth --check-level=exhaustive)
  endif()
  add_test(NAME cppcheck COMMAND ${QUENLO_CPPCHECK}
    --project=${CMAKE_BINARY_DIR}/compile_commands.json -i${CMAKE_BINARY_DIR}/
    ${cppcheck_filters}
    --cppcheck-build-dir=${CMAKE_CURRENT_BINARY_DIR}/cppcheck -j ${cores}
    --std=c++20 --library=qt --enable=warning,style,performance,portability ${cppcheck_depth}
    --suppressions-list=${PROJECT_SOURCE_DIR}/.cppcheck-suppressions
    --error-exitcode=1 --quiet)
else()
  add_test(NAME cppcheck COMMAND sh -c
    "echo 'cppcheck is not installed (Debian package cppcheck)'; exit 1")
endif()
set_tests_properties(${clang_tidy_tests} cppcheck PROPERTIES LABELS static PROCESSORS ${cores})
