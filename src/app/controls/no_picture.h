// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

namespace quorvi {

// The picture shown after a wrong answer: a cross cartoon creature with the
// word "NO!" above it. 119 x 110 pixels, 8 bits per pixel with a six-colour
// table (white, black, red and three pinks that soften the letters' edges).
// It is drawn here, in code, so it needs no file and looks the same
// everywhere.
//
// On a screen of more than one device pixel per logical pixel it is drawn
// again at that scale, not enlarged: the same picture at the same logical
// size, with lines and letters as sharp as the screen allows. The image then
// carries the scale as its device pixel ratio. At scale 1 it is exactly the
// 119 x 110 picture above.
QImage noPicture(qreal scale = 1);

// Where the red letters stand, in picture pixels; nothing red or pink lies
// outside it.
inline constexpr QRect kNoLettersBox{11, 4, 41, 18};

}  // namespace quorvi
