// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/worked_exercise.h"

#include "model/check.h"
#include "model/random_source.h"
#include "session/keyboard_cursor.h"
#include "steps/bracket_expression.h"

namespace quorvi {
namespace {

// The leftmost operator of row r that a press can choose; while row 1 still
// holds an x or :, only those. 0 when there is none.
int nextOperation(const ExerciseSession& session, int r) {
  const bool mulDivOnly = r == 1 && session.state().mulDivPending;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = session.board().cell(r, c);
    if (!isChoosable(session.board(), r, c) || cell.kind != CellKind::Operator) continue;
    if (!mulDivOnly || isMultiplicative(cell.op)) return c;
  }
  return 0;
}

// The leftmost operator of row r whose press the bracket rules take: the
// row read back from the board's captions, up to its "=". 0 when there is
// none.
int nextBracketOperation(const ExerciseSession& session, int r) {
  std::string text;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = session.board().cell(r, c);
    if (!cell.visible || cell.caption == "=") break;
    text += (text.empty() ? "" : " ") + cell.caption;
  }
  const std::optional<BracketExpression> row = parseExpression(text);
  if (!row) return 0;
  for (int i = 0; i < row->size(); ++i) {
    if ((*row)[i].kind == Token::Kind::Operator && !chooseOperator(*row, i).refused) return i + 1;
  }
  return 0;
}

// The result as the exercise's last moment tells it.
class ResultHeard final : public ExerciseEvents {
 public:
  ResultHeard(ExerciseSession& session, std::int32_t& result) : session_(session), result_(result) {
    session_.subscribe(*this);
  }
  ~ResultHeard() override { session_.unsubscribe(*this); }
  ResultHeard(const ResultHeard&) = delete;
  ResultHeard& operator=(const ResultHeard&) = delete;
  void exerciseFinished(std::int32_t result) override { result_ = result; }

 private:
  ExerciseSession& session_;
  std::int32_t& result_;
};

// Presses (r, c) and answers what its question expects.
void workStep(ExerciseSession& session, int r, int c) {
  QUORVI_CHECK(session.press(r, c), "the key's order presses a cell that can be chosen");
  QUORVI_CHECK(session.phase() == Phase::Asking, "a press of an operator asks a question");
  session.answer(std::to_string(session.state().expected));
  session.release(r, c);
}

}  // namespace

ShownRow shownRow(const Board& board, int r) {
  ShownRow row;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    if (board.cell(r, c).visible) row.push_back(board.cell(r, c).caption);
  }
  return row;
}

WorkedExercise workInFixedOrder(ExerciseSession& session) {
  WorkedExercise worked{session.exerciseNumber(), {}, 0};
  ResultHeard heard(session, worked.result);
  // Every step works at least one operator of the eleven.
  for (int step = 0; session.phase() != Phase::Finished; ++step) {
    QUORVI_CHECK(step < 11, "an exercise ends within eleven steps");
    const int r = session.state().currentRow;
    const int c = session.kind() == ExerciseKind::Brackets ? nextBracketOperation(session, r)
                                                           : nextOperation(session, r);
    QUORVI_CHECK(c != 0, "a row being worked holds an operator to choose");
    workStep(session, r, c);
  }
  for (int r = 1; r <= Board::kRows; ++r) {
    ShownRow row = shownRow(session.board(), r);
    if (row.empty()) break;
    worked.rows.push_back(std::move(row));
  }
  return worked;
}

std::vector<WorkedExercise> workSeries(const ExerciseSeries& series) {
  NamedRandom random(series.name, static_cast<std::uint8_t>(series.kind));
  ExerciseSession session(random, series.kind);
  session.startAt(series.first);
  std::vector<WorkedExercise> worked;
  for (int k = 0; k < series.count; ++k) {
    if (k == 0) {
      session.start(series.level);
    } else {
      session.next();
    }
    worked.push_back(workInFixedOrder(session));
  }
  return worked;
}

}  // namespace quorvi
