// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvi_no_picture FILE SCALE: the "NO!" picture, drawn at SCALE device
// pixels a pixel, written as a PNG file.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "controls/no_picture.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) < 1) {
    std::fputs("usage: quorvi_no_picture FILE SCALE\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QImage picture = quorvi::noPicture(std::atoi(argv[2]));
  // A PNG keeps no density of its own here: the page says which file is for which.
  picture.setDevicePixelRatio(1);
  if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG", 9)) {
    std::fprintf(stderr, "quorvi_no_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
