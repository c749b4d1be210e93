#pragma once

#include "ProgramLanguage.h"

#include <QTranslator>
#include <memory>
#include <vector>

namespace zr {

// The program's texts and Qt's own (its dialogs and standard buttons) in one language,
// installed on the application object while this lives. Needs the application object.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    bool Install(const QString& fileName, const QString& folder);

    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace zr
