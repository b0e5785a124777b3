// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <vector>

#include "session/worked_exercise.h"

namespace quorvi {

// A sheet to print, A4, and its key, as PDF through Qt's own writer: a
// heading with the name, the level and how to open the same exercises;
// lines for "Nome" and "Data"; each exercise's row 1 in the cells' face and
// colour, with a ruled line below for each row it takes to work; then, on
// pages of its own, the key: each exercise worked row by row in the key's
// order, and its result. Everything stands inside margins of kSheetMarginMm.
// Needs a QGuiApplication (any platform: the offscreen one will do).
inline constexpr int kSheetMarginMm = 15;

QByteArray sheetPdf(const ExerciseSeries& series, const std::vector<WorkedExercise>& worked);

}  // namespace quorvi
