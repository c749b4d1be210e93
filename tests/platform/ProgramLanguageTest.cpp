#include "platform/ProgramLanguage.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

// The first Swedish or English entry of the desktop's UI languages, as Qt lists them.
TEST(ProgramLanguage, TheFirstSwedishOrEnglishUiLanguage) {
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"sv-SE", "sv-Latn-SE", "sv"}, Language::Swedish},
        {{"sv"}, Language::Swedish},
        {{"de", "de-DE"}, Language::English}, // any other language
        {{"C"}, Language::English},           // the C locale alone
        {{}, Language::English},
        {{"de", "sv", "en"}, Language::Swedish}, // LANGUAGE=de:sv:en
        {{"fi", "en-GB", "sv-FI"}, Language::English},
        {{"sv-FI"}, Language::Swedish},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOf(c.uiLanguages), c.expected) << c.uiLanguages.join(u':').toStdString();
}

} // namespace
} // namespace zr
