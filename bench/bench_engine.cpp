// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the core builds and plays exercises, with no window at all.
//
//   bench_engine                      all benchmarks
//   bench_engine --benchmark_filter=Generate
#include <benchmark/benchmark.h>

#include <string>

#include "steps/bracket_engine.h"
#include "steps/bracket_generator.h"
#include "support/exercise_harness.h"

namespace quorvi::testing {
namespace {

// A new exercise as "continua" starts it: board reset, state reset, a new
// expression written into row 1 and row 2 staged.
void BM_GenerateExercise(benchmark::State& bench) {
  ExerciseHarness h;
  SeededRandom random(12345);
  h.start(static_cast<int>(bench.range(0)), random);
  for (auto _ : bench) {
    h.restart(random);
    benchmark::DoNotOptimize(h.state.runningTotal);
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateExercise)->Arg(0)->Arg(1)->Arg(2);

// The same with a listener on the board, as the window keeps one to redraw
// the cells that changed.
void BM_GenerateExerciseWithListener(benchmark::State& bench) {
  ExerciseHarness h;
  SeededRandom random(12345);
  long changes = 0;
  h.board.setListener([&changes](int, int) { ++changes; });
  h.start(1, random);
  for (auto _ : bench) h.restart(random);
  benchmark::DoNotOptimize(changes);
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateExerciseWithListener);

// Right answers on the leftmost step that can be taken: in row 1 the leftmost
// x or : still live, in later rows operator 1, until the exercise ends.
void playLeftmost(ExerciseHarness& h) {
  while (h.phase() != Phase::Finished) {
    const int r = h.state.currentRow;
    int c = 2;
    if (h.state.mulDivPending) {
      while (!(h.live(1, c) && isMultiplicative(h.state.opKind[c / 2]))) c += 2;
    }
    h.click(r, c);
    h.answer(std::to_string(h.state.expected));
  }
}

void BM_GenerateAndPlayExercise(benchmark::State& bench) {
  ExerciseHarness h;
  SeededRandom random(12345);
  h.start(static_cast<int>(bench.range(0)), random);
  long steps = 0;
  for (auto _ : bench) {
    h.restart(random);
    playLeftmost(h);
    steps += h.state.currentRow;
  }
  benchmark::DoNotOptimize(steps);
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateAndPlayExercise)->Arg(0)->Arg(1)->Arg(2);

// The kind with brackets: a new row 1 drawn, without a board.
void BM_GenerateBracketExpression(benchmark::State& bench) {
  SeededRandom random(12345);
  const int level = static_cast<int>(bench.range(0));
  for (auto _ : bench) benchmark::DoNotOptimize(generateBracketExpression(level, random).size());
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateBracketExpression)->Arg(0)->Arg(1)->Arg(2);

// A bracket exercise as "continua" starts it and as a child plays it with
// right answers, always on the leftmost operator the rules allow, through
// the engine with a window listening.
struct BracketBench {
  ExerciseState state;
  Board board;
  FakeWindow window;
  BracketEngine engine{state, board};
  BracketBench() { engine.subscribe(window); }

  void play() {
    while (engine.phase() != Phase::Finished) {
      const BracketExpression& row = engine.row();
      int i = 1;
      while (row[i].kind != Token::Kind::Operator || chooseOperator(row, i).refused) ++i;
      const int r = state.currentRow;
      engine.La01MouseDown(r, i + 1);
      engine.La01MouseUp(r, i + 1);
      engine.answer(std::to_string(state.expected));
    }
  }
};

void BM_GenerateBracketExercise(benchmark::State& bench) {
  BracketBench b;
  SeededRandom random(12345);
  b.engine.startExercise(static_cast<int>(bench.range(0)), random);
  for (auto _ : bench) {
    b.engine.nextExercise(random);
    benchmark::DoNotOptimize(b.state.runningTotal);
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateBracketExercise)->Arg(0)->Arg(1)->Arg(2);

void BM_GenerateAndPlayBracketExercise(benchmark::State& bench) {
  BracketBench b;
  SeededRandom random(12345);
  b.engine.startExercise(static_cast<int>(bench.range(0)), random);
  long steps = 0;
  for (auto _ : bench) {
    b.engine.nextExercise(random);
    b.play();
    steps += b.state.currentRow;
  }
  benchmark::DoNotOptimize(steps);
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GenerateAndPlayBracketExercise)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace quorvi::testing

BENCHMARK_MAIN();
