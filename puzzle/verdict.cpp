#include "puzzle/verdict.h"

namespace {

bool sumsMatch(const Grid& entries, int rows, const ColumnSums& sums)
{
    for (int column = 0; column < kColumns; ++column) {
        int sum = 0;
        for (int row = 0; row < rows; ++row) {
            if (entries[row][column] > 0)
                sum += entries[row][column];
        }
        if (sum != sums[column])
            return false;
    }
    return true;
}

bool touchesEqual(const Grid& entries, int rows, int row, int column)
{
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if ((r == row && c == column) || r < 0 || r >= rows || c < 0 || c >= kColumns)
                continue;
            if (entries[r][c] == entries[row][column])
                return true;
        }
    }
    return false;
}

} // namespace

bool isSolved(const Grid& entries, int rows, const ColumnSums& sums)
{
    if (!sumsMatch(entries, rows, sums))
        return false;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (touchesEqual(entries, rows, row, column))
                return false;
        }
    }
    return true;
}
