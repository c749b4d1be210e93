#pragma once

#include <QCoreApplication>
#include <QString>

namespace zr {

class ESettingsFileError;

// What the window and the command line say when the settings store's file cannot be used.
class TSettingsFileMessages {
    Q_DECLARE_TR_FUNCTIONS(TSettingsFileMessages)
public:
    // Reading the defaults: "Standardinställningarna i "%1" kan inte läsas", with the reason
    // when the name is no file.
    static QString ReadFailure(const ESettingsFileError& error);
    // "Ange som standard": "Kan inte spara standardinställningarna i "%1": %2"; a file that
    // cannot be read is refused with the text of ReadFailure.
    static QString SaveFailure(const ESettingsFileError& error);

private:
    static QString Reason(const ESettingsFileError& error);
};

} // namespace zr
