// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Pearson's chi-square test of observed counts against exact probabilities.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace chi_square {

// The z with P(Z > z) = p for a standard normal Z, found by bisection on the
// complementary error function (P(Z > z) = erfc(z / sqrt 2) / 2 falls with z).
inline double normalUpperQuantile(double p)
{
    double low = -40.0;
    double high = 40.0;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        if (0.5 * std::erfc(middle / std::numbers::sqrt2) > p)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}

// The value that a chi-square variable with `degrees` degrees of freedom
// exceeds with probability p, by the Wilson-Hilferty approximation: the cube
// root of chi2/k is nearly normal with mean 1 - 2/(9k) and variance 2/(9k).
// At the dozens of degrees of freedom used here it is within a few percent
// of the exact quantile, far less than the margins the tests work with.
inline double criticalValue(int degrees, double p)
{
    const double k = degrees;
    const double spread = std::sqrt(2.0 / (9.0 * k));
    const double root = 1.0 - 2.0 / (9.0 * k) + normalUpperQuantile(p) * spread;
    return k * root * root * root;
}

// One table of counts from `samples` independent draws, each landing in
// exactly one cell, compared with the exact probability of each cell.
struct Table {
    std::vector<double> probability;
    std::vector<long> count;

    explicit Table(std::vector<double> probabilities)
        : probability(std::move(probabilities)), count(probability.size(), 0)
    {
    }

    // Number of cells that can be hit; the degrees of freedom are one fewer.
    int possibleCells() const
    {
        int cells = 0;
        for (double p : probability)
            cells += p > 0 ? 1 : 0;
        return cells;
    }

    // True when no draw landed in a cell of probability 0.
    bool impossibleCellsEmpty() const
    {
        for (std::size_t i = 0; i < count.size(); ++i) {
            if (probability[i] == 0 && count[i] != 0)
                return false;
        }
        return true;
    }

    // Pearson's statistic over the possible cells.
    double statistic(long samples) const
    {
        double sum = 0;
        for (std::size_t i = 0; i < count.size(); ++i) {
            if (probability[i] == 0)
                continue;
            const double expected = probability[i] * static_cast<double>(samples);
            const double difference = static_cast<double>(count[i]) - expected;
            sum += difference * difference / expected;
        }
        return sum;
    }
};

} // namespace chi_square
