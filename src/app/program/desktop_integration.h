// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QLocale>

class QAction;
class QApplication;
class QWidget;

namespace quorvi {

// What a desktop expects of a program beyond its window: its icon, Qt's own
// texts in the user's language, the usual keys.

// The program's icon, the packaged picture rendered at build time into PNGs
// of several sizes in a Qt resource: PNG needs no image plugin, the SVG would.
QIcon programIcon();

// Qt's own texts (the answer box's context menu, the standard boxes'
// buttons) in Italian when the user's language is Italian, from Debian's
// qt6-translations-l10n where it is installed; in Qt's English otherwise,
// which is also all there is without that package. The program's own texts
// are Italian whatever the language.
void installQtTranslations(QApplication& application, const QLocale& user);

// Both for the whole application, as main() starts it: the icon on every
// window and the translations for the user's locale.
void joinDesktop(QApplication& application);

// F1 runs the menu item `information`, as choosing it does; Ctrl+Q closes
// `window` as closing it does. Nothing is shown for either.
void addDesktopKeys(QWidget& window, QAction& information);

}  // namespace quorvi
