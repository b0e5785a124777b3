// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>

#include "board/board.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "layout/layout.h"
#include "model/texts.h"

namespace quorvi {
namespace {

constexpr int kDpi = 300;
constexpr double kMm = kDpi / 25.4;  // device pixels in a millimetre

// One piece of a page, drawn at the height it is given; it says how tall it
// is so that the pages can be cut before anything is drawn.
struct Block {
  double height;  // mm
  std::function<void(QPainter&, double top)> draw;
};

QFont sheetFont(double heightMm, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(heightMm * kMm)));
  font.setBold(bold);
  return font;
}

// The row's cells as the board lays them out, scaled so that row 1, the
// longest, spans the page's width.
class CellFace {
 public:
  explicit CellFace(double widthMm) : unit_(widthMm * kMm / rowOneWidth()) {}
  double rowHeightMm() const { return layout::kCellHeight * unit_ / kMm; }

  void drawRow(QPainter& painter, double topMm, const ShownRow& row, bool boldLast) const {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const QRectF cell(static_cast<double>(i) * layout::kCellStep * unit_, topMm * kMm,
                        layout::kCellWidth * unit_, layout::kCellHeight * unit_);
      painter.setPen(QPen(QColor(96, 96, 96), 0.15 * kMm));
      painter.setBrush(toQColor(clMoneyGreen));
      painter.drawRect(cell);
      drawCaption(painter, cell, qtText(row[i]), boldLast && i + 1 == row.size());
    }
  }

 private:
  static double rowOneWidth() { return (Board::rowWidth(1) - 1) * layout::kCellStep + layout::kCellWidth; }

  // In the window's proportions of font to cell; a caption too wide for its
  // cell is squeezed across, as the board squeezes it.
  static void drawCaption(QPainter& painter, const QRectF& cell, const QString& caption, bool bold) {
    QFont font = sheetFont(cell.height() * 0.62 / kMm, bold);
    const double room = cell.width() * 0.9;
    const double wide = QFontMetricsF(font).horizontalAdvance(caption);
    if (wide > room) font.setStretch(static_cast<int>(100 * room / wide));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, caption);
  }

  double unit_;  // device pixels in a design pixel
};

// The page's printable width and height in mm, inside the margins.
struct Page {
  double width;
  double height;
};

// A text wrapped at the page's width.
Block textBlock(const Page& page, const QString& text, double sizeMm, bool bold = false) {
  const QFont font = sheetFont(sizeMm, bold);
  const QRectF room(0, 0, page.width * kMm, page.height * kMm);
  const double height = QFontMetricsF(font).boundingRect(room, Qt::TextWordWrap, text).height() / kMm;
  return {height + sizeMm * 0.8, [=](QPainter& painter, double top) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(room.translated(0, top * kMm), Qt::TextWordWrap, text);
          }};
}

// "Nome ________  Data ______", to be written by hand.
Block pupilLines(const Page& page) {
  constexpr double kSize = 4.5;
  return {kSize * 3.2, [=](QPainter& painter, double top) {
            painter.setFont(sheetFont(kSize));
            painter.setPen(QPen(Qt::black, 0.25 * kMm));
            const double base = (top + kSize * 2) * kMm;
            const double dateAt = page.width * 0.65;
            const QFontMetricsF metrics(painter.font());
            const QString name = qtText(texts::kSheetPupil);
            const QString date = qtText(texts::kSheetDate);
            painter.drawText(QPointF(0, base), name);
            painter.drawLine(QPointF(metrics.horizontalAdvance(name) + 2 * kMm, base),
                             QPointF((dateAt - 6) * kMm, base));
            painter.drawText(QPointF(dateAt * kMm, base), date);
            painter.drawLine(QPointF(dateAt * kMm + metrics.horizontalAdvance(date) + 2 * kMm, base),
                             QPointF(page.width * kMm, base));
          }};
}

constexpr double kLabelMm = 4.2;
constexpr double kLinePitchMm = 9;
constexpr double kGapMm = 5;

// Row 1 in the cells' face, and below it a ruled line for each row the
// exercise takes to work.
Block exerciseBlock(const Page& page, const CellFace& face, const WorkedExercise& worked) {
  const double lines = static_cast<double>(worked.rows.size() - 1);
  const double label = kLabelMm * 1.6;
  return {label + face.rowHeightMm() + lines * kLinePitchMm + kGapMm,
          [=, &worked](QPainter& painter, double top) {
            painter.setFont(sheetFont(kLabelMm, true));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, (top + kLabelMm * 1.1) * kMm),
                             qtText(texts::sheetExercise(worked.number)));
            face.drawRow(painter, top + label, worked.rows.front(), false);
            painter.setPen(QPen(QColor(150, 150, 150), 0.2 * kMm));
            for (int k = 1; k <= static_cast<int>(lines); ++k) {
              const double y = (top + label + face.rowHeightMm() + k * kLinePitchMm) * kMm;
              painter.drawLine(QPointF(0, y), QPointF(page.width * kMm, y));
            }
          }};
}

// Every row as the board shows it once worked in the key's order, and the result.
Block keyBlock(const CellFace& face, const WorkedExercise& worked) {
  const double pitch = face.rowHeightMm() + 1.5;
  const double label = kLabelMm * 1.6;
  const double rows = static_cast<double>(worked.rows.size());
  return {label + rows * pitch + label + kGapMm, [=, &worked](QPainter& painter, double top) {
            painter.setFont(sheetFont(kLabelMm, true));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, (top + kLabelMm * 1.1) * kMm),
                             qtText(texts::sheetExercise(worked.number)));
            for (std::size_t r = 0; r < worked.rows.size(); ++r) {
              face.drawRow(painter, top + label + static_cast<double>(r) * pitch, worked.rows[r],
                           r + 1 == worked.rows.size());
            }
            painter.setFont(sheetFont(kLabelMm));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, (top + label + rows * pitch + kLabelMm * 1.1) * kMm),
                             qtText(texts::keyResult(worked.result)));
          }};
}

std::vector<Block> sheetBlocks(const Page& page, const CellFace& face, const ExerciseSeries& series,
                               const std::vector<WorkedExercise>& worked) {
  std::vector<Block> blocks{
      textBlock(page, qtText(texts::sheetHeading(series.name, series.level + 1, series.kind)), 6, true),
      textBlock(page, qtText(texts::sheetHowToOpen(series.name, series.first, series.level + 1, series.kind)),
                3.5),
      pupilLines(page)};
  for (const WorkedExercise& exercise : worked) blocks.push_back(exerciseBlock(page, face, exercise));
  return blocks;
}

std::vector<Block> keyBlocks(const Page& page, const CellFace& face, const ExerciseSeries& series,
                             const std::vector<WorkedExercise>& worked) {
  std::vector<Block> blocks{
      textBlock(page, qtText(texts::keyHeading(series.name, series.level + 1, series.kind)), 6, true)};
  for (const WorkedExercise& exercise : worked) blocks.push_back(keyBlock(face, exercise));
  return blocks;
}

using Pages = std::vector<std::vector<const Block*>>;

// The blocks of one part, cut into pages that each hold what fits; the part
// begins on a page of its own.
void cutIntoPages(const std::vector<Block>& blocks, double room, Pages& pages) {
  double used = room;  // a new page first
  for (const Block& block : blocks) {
    if (used + block.height > room && used > 0) {
      pages.emplace_back();
      used = 0;
    }
    pages.back().push_back(&block);
    used += block.height;
  }
}

constexpr double kFooterMm = 3;

void drawPages(QPdfWriter& writer, const Page& page, const Pages& pages) {
  QPainter painter(&writer);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) writer.newPage();
    double top = 0;
    for (const Block* block : pages[p]) {
      block->draw(painter, top);
      top += block->height;
    }
    painter.setFont(sheetFont(kFooterMm));
    painter.setPen(Qt::black);
    const QRectF footer(0, (page.height - kFooterMm * 1.4) * kMm, page.width * kMm, kFooterMm * 1.4 * kMm);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     qtText(texts::sheetPage(static_cast<int>(p) + 1, static_cast<int>(pages.size()))));
  }
}

}  // namespace

QByteArray sheetPdf(const ExerciseSeries& series, const std::vector<WorkedExercise>& worked) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kDpi);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kSheetMarginMm, kSheetMarginMm, kSheetMarginMm, kSheetMarginMm),
                                   QPageLayout::Millimeter));
  writer.setCreator(qtText(texts::kCaption));
  writer.setTitle(qtText(texts::sheetHeading(series.name, series.level + 1, series.kind)));
  const QRectF printable = writer.pageLayout().paintRect(QPageLayout::Millimeter);
  const Page page{printable.width(), printable.height()};
  const CellFace face(page.width);
  const std::vector<Block> sheet = sheetBlocks(page, face, series, worked);
  const std::vector<Block> key = keyBlocks(page, face, series, worked);
  Pages pages;
  const double room = page.height - kFooterMm * 2;
  cutIntoPages(sheet, room, pages);
  cutIntoPages(key, room, pages);
  drawPages(writer, page, pages);
  return bytes;
}

}  // namespace quorvi
