// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a listener hears of the board and of each moment, in the words of
// the one table (model/texts.h): the same sentences from the desktop's
// screen-reader announcements and from the page's live region.

#include <cstdint>
#include <string>

#include "board/board.h"
#include "model/question.h"

namespace quorvi {

// A cell in words: a number as itself, an operator, "=" or a bracket as its
// word ("parentesi tonda aperta").
std::string cellInWords(const BoardCell& cell);
// A cell as a braille display should show it: a number as itself, an
// operator or "=" as its mathematical sign ("−" U+2212, "×", "÷"), where
// the captions' "-", "x" and ":" would read as a dash, a letter, a colon;
// a bracket as itself.
std::string cellSign(const BoardCell& cell);
// Row r's expression in words, up to its "=": "18 più 3 per 4 uguale".
std::string rowInWords(const Board& board, int r);

// The announcements of the moments that have one.
std::string exerciseStartedAnnouncement(const Board& board);
std::string rowStartedAnnouncement(const Board& board, int r);

}  // namespace quorvi
