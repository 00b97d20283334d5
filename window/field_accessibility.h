// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader learns of the grid: each field text stands for its field
// and each sum text for its sum, named after what a sighted player sees.
#pragma once

class TShape;
class TStaticText;

// The field in row `row`, column `column` (from 0) is spoken as
// "Row R, column C: CONTENT" (R and C from 1), where CONTENT follows the fill of
// its square and its digit; its press action is a left click on it.
void describeField(TStaticText* text, const TShape* square, int row, int column);
// The sum under column `column` (from 0) is spoken as "Column C sum: N".
void describeSum(TStaticText* text, int column);
