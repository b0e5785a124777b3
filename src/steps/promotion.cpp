// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/promotion.h"

namespace quorvi {

void promoteNextRow(ExerciseState& s) {
  // mulDivPending still describes the old row here, so it is cleared only afterwards. Leaving row
  // 1 with 11 operators, 3 of them x or :, gives 8.
  s.opCount = static_cast<std::uint8_t>(s.opCount - (s.mulDivPending ? s.mulDivCount : s.clickedOp));
  s.mulDivPending = false;
  for (int i = 1; i <= s.opCount + 1; ++i) {
    s.operand[i] = s.nextOperand[i];
    s.opKind[i] = s.nextOpKind[i];
    if (isMultiplicative(s.opKind[i])) s.mulDivPending = true;
  }
}

void stageNextRow(ExerciseState& s) {
  const int q = s.clickedOp;
  const int n = s.opCount - q;
  s.nextOperand[1] = s.expected;
  for (int i = 2; i <= n + 1; ++i) s.nextOperand[i] = s.operand[i + q];
  // With opCount 8 and q = 2, n is 6 and nextOpKind[7] takes the closing kind from opKind[9].
  for (int i = 1; i <= n + 1; ++i) s.nextOpKind[i] = s.opKind[i + q];
}

}  // namespace quorvi
