/*
 * Chooses Swedish or English for the program, from an environment variable or else the system's
 * list of languages.
 */
#include "ProgramLanguage.h"

#include <QLocale>

namespace zr {

Language LanguageOf(const QStringList& uiLanguages) {
    // The first supported language in the list wins: "de-DE", "sv-SE", "en-US" gives Swedish.
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Swedish)
            return Language::Swedish;
        if (language == QLocale::English)
            return Language::English;
    }
    return Language::English;
}

Language ProgramLanguage() {
    // Only exactly "sv" or "en" counts; "SV" or "sv_SE" is passed over like an unset variable.
    const QString chosen = qEnvironmentVariable("ZREPORT_LANGUAGE");
    if (chosen == u"sv")
        return Language::Swedish;
    if (chosen == u"en")
        return Language::English;
    return LanguageOf(QLocale::system().uiLanguages());
}

QString LanguageCode(Language language) {
    return language == Language::Swedish ? QStringLiteral("sv") : QStringLiteral("en");
}

} // namespace zr
