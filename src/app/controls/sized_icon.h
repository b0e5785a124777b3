// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <functional>

namespace quorvi {

// An icon of square pictures, one per side, each made the first time a size
// is asked for: a button shows one size, a desktop asks for one or two, and
// start-up pays for none of them. A size between two is made from the
// smallest that covers it, scaled down; a larger one is the largest side.
// `sides` must not be empty.
QIcon sizedIcon(QList<int> sides, std::function<QPixmap(int side)> make);

}  // namespace quorvi
