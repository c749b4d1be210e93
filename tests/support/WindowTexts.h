#pragma once

#include "platform/Translations.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class QWidget;

namespace zr::test {

// Every text a user sees or hears on the window and the widgets in it: titles, captions,
// hints, accessible names and descriptions, list items and actions.
QStringList WindowTexts(const QWidget& window);

// The program's texts that only the one language has, as translations/*.ts give them:
// "Klart" for Swedish, "Done" for English; texts that both write alike are in neither.
QSet<QString> TextsOnlyIn(Language language);

// The window's texts that belong to the other language than the one given; in an English
// window also any text with Swedish letters.
QStringList ForeignTexts(const QWidget& window, Language language);

// The texts joined by "|", for readable test failures.
std::string Listed(const QStringList& texts);

// A fixture whose windows are made while the translations of the parameter's language
// (Texts::Which) are installed.
template <class Fixture, class Texts>
class InLanguage : public Fixture, public ::testing::WithParamInterface<Texts> {
protected:
    Translations translations_{this->GetParam().Which};
};

// Names the instances of a test by their language: "en", "sv".
struct LanguageName {
    template <class Texts>
    std::string operator()(const ::testing::TestParamInfo<Texts>& info) const {
        return LanguageCode(info.param.Which).toStdString();
    }
};

} // namespace zr::test
