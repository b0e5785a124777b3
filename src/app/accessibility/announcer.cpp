// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/announcer.h"

#include <algorithm>
#include <utility>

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

void Announcer::announce(const QString& text) { ask({text, text}); }

void Announcer::flash(const QString& text) { ask({QString(), text}); }

std::deque<QString> Announcer::pending() const {
  std::deque<QString> said;
  for (const Showing& showing : pending_) {
    if (!showing.said.isEmpty()) said.push_back(showing.said);
  }
  return said;
}

// A flash still waiting is out of date once a sentence is asked for: the
// sentence shows on the display too.
void Announcer::ask(Showing showing) {
  if (!showing.said.isEmpty()) {
    std::erase_if(pending_, [](const Showing& waiting) { return waiting.said.isEmpty(); });
  }
  pending_.push_back(std::move(showing));
  if (pending_.size() > kMaxPending) pending_.pop_front();
  if (timer_.isActive()) return;
  const qint64 gapLeft = sinceLast_.isValid() ? kGapMs - sinceLast_.elapsed() : 0;
  timer_.start(static_cast<int>(std::max<qint64>(kDelayMs, gapLeft)));
}

void Announcer::sayNext() {
  if (pending_.empty()) return;
  const Showing showing = pending_.front();
  pending_.pop_front();
  // Shown afresh each time: the showing is what is spoken.
  notification_->hide();
  notification_->setAccessibleName(showing.said);
  brailleLine_->setProperty(kBrailleText, showing.shown);
  notification_->show();
  if (showing.said.isEmpty()) {
    emit flashed(showing.shown);
  } else {
    sinceLast_.start();  // what is heard next waits until this has been
    emit announced(showing.said);
  }
  if (!pending_.empty()) timer_.start(kGapMs);
}

}  // namespace quorvi
