// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The run's one pseudo-random generator: uniform integers in [0, bound).
#pragma once

#include <cstdint>
#include <random>

namespace quenlo::puzzle {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // A number in [0, bound); bound is at least 1.
    std::uint32_t draw32(std::uint32_t bound);
    std::uint64_t draw64(std::uint64_t bound);

private:
    std::mt19937_64 engine_;
};

} // namespace quenlo::puzzle
