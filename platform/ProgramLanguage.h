#pragma once

#include <QStringList>

namespace zr {

// The languages the program's windows and messages speak.
enum class Language { English, Swedish };

// The first of the UI languages (most wanted first, as QLocale::uiLanguages() gives them)
// that is Swedish or English; English when none is.
Language LanguageOf(const QStringList& uiLanguages);

// The language of this run: ZREPORT_LANGUAGE when it says sv or en, else the desktop's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads them). Numbers and dates follow the
// locale, not this.
Language ProgramLanguage();

// "sv" or "en", as the translation files are named.
QString LanguageCode(Language language);

} // namespace zr
