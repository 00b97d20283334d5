// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// QUENLO_EXPECTS(condition): what a caller must give a rule, checked where a
// wrong row, column, bound or digit would read or write outside an array or
// loop for ever. A broken one names itself on stderr and aborts. The build
// turns the checks on with QUENLO_CHECK_PRECONDITIONS, in every build but
// Release, independently of NDEBUG, which RelWithDebInfo also defines.
#pragma once

#if QUENLO_CHECK_PRECONDITIONS

#include <cstdio>
#include <cstdlib>

namespace quenlo::puzzle::detail {

[[noreturn]] inline void preconditionFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace quenlo::puzzle::detail

#define QUENLO_EXPECTS(condition)                                                         \
    ((condition) ? static_cast<void>(0)                                                   \
                 : ::quenlo::puzzle::detail::preconditionFailed(#condition, __FILE__, __LINE__))

#else

// Not evaluated, still compiled, so a check cannot rot unseen.
#define QUENLO_EXPECTS(condition) static_cast<void>(sizeof((condition) ? 1 : 0))

#endif
