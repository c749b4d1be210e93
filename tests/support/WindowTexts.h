#pragma once

#include "platform/ProgramLanguage.h"

#include <QSet>
#include <QStringList>

class QWidget;

namespace zr::test {

// Every text a user sees or hears on the window and the widgets in it: titles, captions,
// hints, accessible names and descriptions, list items and actions.
QStringList WindowTexts(const QWidget& window);

// The program's texts that only the one language has, as translations/*.ts give them:
// "Klart" for Swedish, "Done" for English; texts that both write alike are in neither.
QSet<QString> TextsOnlyIn(Language language);

// The window's texts that belong to the other language than the one given.
QStringList ForeignTexts(const QWidget& window, Language language);

} // namespace zr::test
