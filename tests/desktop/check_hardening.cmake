# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Checks the hardening of the binary in the .deb that build_deb.cmake left in
# WORK_DIR, as Debian's hardening-check sees it: a position-independent
# executable with the stack protector, full RELRO and BIND_NOW, and no
# unfortified libc call. Two protections cannot show in that binary on Debian
# 12 and are checked where they do show:
# - CET: the linker drops the IBT/SHSTK note because glibc's start files lack
#   it, so the code is checked for endbr64 landing pads instead (an unhardened
#   build has two, from the start files);
# - _FORTIFY_SOURCE and stack clash protection leave no trace in a game that
#   calls no fortifiable libc function and has no large stack frame, so every
#   compile of the package build is checked for their flags.
#
#   cmake -DWORK_DIR=<dir> -P check_hardening.cmake
if(NOT WORK_DIR)
  message(FATAL_ERROR "WORK_DIR not given")
endif()
set(binary ${WORK_DIR}/root/usr/games/quenlo)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(options --verbose --nocfprotection)
# From Debian 13 on, hardening-check also asks for branch protection (BTI and
# PAC), which only AArch64 has; elsewhere it is left out where the tool knows
# the option (Debian 12's does not ask).
execute_process(COMMAND hardening-check --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
if(NOT arch STREQUAL arm64 AND usage MATCHES "--nobranchprotection")
  list(APPEND options --nobranchprotection)
endif()
execute_process(COMMAND hardening-check ${options} ${binary}
                RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
foreach(feature "Position Independent Executable" "Stack protected" "Read-only relocations"
                "Immediate binding")
  if(NOT report MATCHES "\n ${feature}: yes")
    message(FATAL_ERROR "hardening-check: '${feature}' is not yes")
  endif()
endforeach()
# GCC turns a fortified memcpy, memmove or memset whose size it can prove to fit
# into the plain call (copies of whole arrays, for one), so those three may stand
# unprotected; any other unprotected libc call fails.
string(REGEX MATCHALL "\n\tunprotected: [^\n]*" unprotected "${report}")
list(TRANSFORM unprotected REPLACE "\n\tunprotected: " "")
list(JOIN unprotected "," unprotected)
string(REGEX REPLACE "[ ,]+" ";" unprotected "${unprotected}")
list(REMOVE_ITEM unprotected memcpy memmove memset "")
if(unprotected)
  message(FATAL_ERROR "hardening-check: unfortified libc calls: ${unprotected}")
endif()
if(NOT report MATCHES "\n Fortify Source functions: (yes|no, only unprotected functions found!|unknown, no protectable libc functions used)")
  message(FATAL_ERROR "hardening-check: no verdict on the fortified calls")
endif()
set(tolerated_rc 0)
if(report MATCHES "\n Fortify Source functions: no")
  set(tolerated_rc 1) # that verdict alone makes hardening-check exit with 1
endif()
if(NOT rc EQUAL 0 AND NOT rc EQUAL tolerated_rc)
  message(FATAL_ERROR "hardening-check failed (${rc})")
endif()

set(flags -D_FORTIFY_SOURCE= -fstack-clash-protection -fstack-protector-strong)
if(arch STREQUAL amd64)
  list(APPEND flags -fcf-protection)
  execute_process(COMMAND objdump --disassemble --no-show-raw-insn ${binary}
                  OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\tendbr64" landing_pads "${code}")
  list(LENGTH landing_pads count)
  message("endbr64 landing pads: ${count}")
  if(count LESS 100)
    message(FATAL_ERROR "only ${count} endbr64 landing pads: built without -fcf-protection?")
  endif()
endif()

file(READ ${WORK_DIR}/build/compile_commands.json commands)
string(REGEX MATCHALL "\"command\": \"[^\n]*" compiles "${commands}")
list(LENGTH compiles count)
if(count EQUAL 0)
  message(FATAL_ERROR "no compile commands in ${WORK_DIR}/build")
endif()
foreach(compile IN LISTS compiles)
  foreach(flag IN LISTS flags)
    string(FIND "${compile}" " ${flag}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "compiled without ${flag}:\n${compile}")
    endif()
  endforeach()
endforeach()
