// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/print_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include "model/exercise_name.h"
#include "model/random_source.h"
#include "model/texts.h"
#include "program/clock_seed.h"
#include "session/worked_exercise.h"
#include "sheet/sheet.h"

namespace quorvi {
namespace {

constexpr int kUnwritable = 2;

// Why `path` could not be written, in the teacher's words rather than the
// system's.
std::string_view whyUnwritable(const QString& path) {
  const QFileInfo file(path);
  if (file.isDir()) return texts::kIsAFolder;
  if (!file.absoluteDir().exists()) return texts::kNoSuchFolder;
  return texts::kCannotWrite;
}

// Into a file of the same folder first, then renamed over the file: a sheet
// that cannot be written whole leaves nothing behind.
bool writeWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int printSheet(int& argc, char** argv, const ProgramRequest& request, std::ostream& err) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  ExerciseSeries series{request.name, request.level - 1, request.first, request.count, request.kind};
  if (series.name.empty()) {
    SeededRandom clock(clockSeed());
    series.name = newExerciseName(clock);
  }
  const QByteArray pdf = sheetPdf(series, workSeries(series));
  const QString path = QString::fromLocal8Bit(request.sheet.c_str());
  if (!writeWhole(path, pdf)) {
    err << texts::unwritableSheet(request.sheet, whyUnwritable(path));
    return kUnwritable;
  }
  return 0;
}

}  // namespace quorvi
