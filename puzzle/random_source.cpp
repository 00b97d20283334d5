// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/random_source.h"

#include "puzzle/expects.h"

namespace quenlo::puzzle {

std::uint32_t RandomSource::draw32(std::uint32_t bound)
{
    QUENLO_EXPECTS(bound >= 1); // 0 would wrap to the whole range
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
}

std::uint64_t RandomSource::draw64(std::uint64_t bound)
{
    QUENLO_EXPECTS(bound >= 1);
    return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(engine_);
}

} // namespace quenlo::puzzle
