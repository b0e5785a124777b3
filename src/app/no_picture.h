#pragma once

#include <QImage>
#include <QRect>

namespace quorvi {

// The picture shown after a wrong answer: a cross cartoon creature with the
// word "NO!" above it. 119 x 110 pixels, 8 bits per pixel with a six-colour
// table (white, black, red and three pinks that soften the letters' edges).
// It is drawn here, in code, so it needs no file and looks the same
// everywhere.
QImage noPicture();

// Where the red letters stand, in picture pixels; nothing red or pink lies
// outside it.
inline constexpr QRect kNoLettersBox{11, 4, 41, 18};

}  // namespace quorvi
