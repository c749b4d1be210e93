#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace zr {

namespace {

// The .qm files the build embeds (translations/*.ts).
const QString EmbeddedFolder = QStringLiteral(":/translations");

} // namespace

Translations::Translations(Language language) {
    const QString code = LanguageCode(language);
    // Qt's files: qtbase_LANG.qm where Qt ships it, else the older qt_LANG.qm.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Install(QStringLiteral("qtbase_") + code, qtFolder))
        Install(QStringLiteral("qt_") + code, qtFolder);
    // The Qt texts our windows show that Qt's Swedish file lacks; installed later, so asked
    // first.
    if (language == Language::Swedish)
        Install(QStringLiteral("qt_extra_sv"), EmbeddedFolder);
    Install(QStringLiteral("zreport_") + code, EmbeddedFolder);
}

Translations::~Translations() {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::Install(const QString& fileName, const QString& folder) {
    // QTranslator::load() falls back on a file of a shorter name ("qtbase.qm" for a missing
    // "qtbase_sv.qm"): only the file of this name counts.
    const QString path = folder + u'/' + fileName + QStringLiteral(".qm");
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo::exists(path) || !translator->load(path) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed_.push_back(std::move(translator));
    return true;
}

} // namespace zr
