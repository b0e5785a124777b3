// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/announcer.h"

#include <algorithm>

namespace quorvi {

const char* const Announcer::kBrailleText = "quorviBrailleText";

// The timer is a child, so that a test can find it and tick it at once.
Announcer::Announcer(QWidget* window)
    : QWidget(window),
      notification_(new QWidget(this)),
      brailleLine_(new QWidget(notification_)),
      timer_(this) {
  setObjectName(QStringLiteral("annunci"));
  notification_->setObjectName(QStringLiteral("annuncio"));
  brailleLine_->setObjectName(QStringLiteral("riga braille"));
  for (QWidget* part : {static_cast<QWidget*>(this), notification_, brailleLine_}) {
    part->setGeometry(0, 0, 0, 0);
    part->setFocusPolicy(Qt::NoFocus);
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  notification_->hide();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &Announcer::sayNext);
}

void Announcer::announce(const QString& text) {
  pending_.push_back(text);
  if (pending_.size() > kMaxPending) pending_.pop_front();
  if (timer_.isActive()) return;
  const qint64 gapLeft = sinceLast_.isValid() ? kGapMs - sinceLast_.elapsed() : 0;
  timer_.start(static_cast<int>(std::max<qint64>(kDelayMs, gapLeft)));
}

void Announcer::sayNext() {
  if (pending_.empty()) return;
  const QString text = pending_.front();
  pending_.pop_front();
  // Shown afresh each time: the showing is what is spoken.
  notification_->hide();
  notification_->setAccessibleName(text);
  brailleLine_->setProperty(kBrailleText, text);
  notification_->show();
  sinceLast_.start();
  emit announced(text);
  if (!pending_.empty()) timer_.start(kGapMs);
}

}  // namespace quorvi
