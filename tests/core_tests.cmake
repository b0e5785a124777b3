# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The core's suites and their support, named once for both builds of the
# core: the native one and the WebAssembly one that runs under node.
set(QUORVI_TEST_SUPPORT_SOURCES support/bracket_reference.cpp support/exercise_harness.cpp support/fake_window.cpp support/reference.cpp
                                support/scripted_random.cpp)
# tst_checks is left out of the WebAssembly build: its death tests need a
# process to die, which a page has not.
set(QUORVI_CORE_TEST_SOURCES
  tst_answer.cpp
  tst_board.cpp
  tst_bracket_engine.cpp
  tst_bracket_expression.cpp
  tst_bracket_generator.cpp
  tst_exercise_session.cpp
  tst_exercise_state.cpp
  tst_generator.cpp
  tst_keyboard_cursor.cpp
  tst_layout.cpp
  tst_lifecycle.cpp
  tst_random_source.cpp
  tst_spoken.cpp
  tst_step_engine.cpp
  tst_texts.cpp
)
