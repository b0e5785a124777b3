// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core plays for a name, for the sheet's test to read the PDF
// against: worked_series NAME LEVEL FIRST COUNT (LEVEL 1 to 3) prints, for
// each exercise, "exercise K", a line "row ..." for each row as the board
// shows it once worked in the key's order, and "result N".

#include <iostream>
#include <string>

#include "model/exercise_kind.h"
#include "model/exercise_name.h"
#include "session/worked_exercise.h"

int main(int argc, char* argv[]) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: worked_series NAME LEVEL FIRST COUNT [KIND]\n";
    return 2;
  }
  const std::string kind = argc == 6 ? argv[5] : "";
  const quorvi::ExerciseSeries series{
      quorvi::normalisedName(argv[1]), std::stoi(argv[2]) - 1, std::stoi(argv[3]), std::stoi(argv[4]),
      quorvi::exerciseKindNamed(kind).value_or(quorvi::ExerciseKind::Classic)};
  for (const quorvi::WorkedExercise& worked : quorvi::workSeries(series)) {
    std::cout << "exercise " << worked.number << '\n';
    for (const quorvi::ShownRow& row : worked.rows) {
      std::cout << "row";
      for (const std::string& caption : row) std::cout << ' ' << caption;
      std::cout << '\n';
    }
    std::cout << "result " << worked.result << '\n';
  }
  return 0;
}
