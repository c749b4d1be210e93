/*
 * Turns an error from the settings store into the Swedish sentence shown to the user. Reading and
 * saving each have their own opening words, and both take the explanation after the colon from one
 * shared lookup on the error's cause.
 */
#include "SettingsFileMessages.h"

#include "platform/ESettingsFileError.h"

namespace zr {

QString TSettingsFileMessages::ReadFailure(const ESettingsFileError& error) {
    if (error.Cause() == ESettingsFileError::TCause::Unreadable)
        return tr("Standardinställningarna i \"%1\" kan inte läsas").arg(error.FilePath());
    // Both values go into one arg call, so a "%2" inside the file path is not taken for the
    // placeholder of the reason.
    return tr("Standardinställningarna i \"%1\" kan inte läsas: %2")
        .arg(error.FilePath(), Reason(error));
}

QString TSettingsFileMessages::SaveFailure(const ESettingsFileError& error) {
    // Without this branch an unreadable file would get the general text that it could not be
    // written.
    if (error.Cause() == ESettingsFileError::TCause::Unreadable)
        return ReadFailure(error);
    return tr("Kan inte spara standardinställningarna i \"%1\": %2")
        .arg(error.FilePath(), Reason(error));
}

QString TSettingsFileMessages::Reason(const ESettingsFileError& error) {
    using TCause = ESettingsFileError::TCause;
    switch (error.Cause()) {
    case TCause::IsFolder:
        return tr("det är en mapp, inte en fil");
    case TCause::IsDevice:
        return tr("det är en enhet, inte en fil");
    case TCause::IsFifo:
        return tr("det är en FIFO (namngiven pipe), inte en fil");
    case TCause::IsSocket:
        return tr("det är en socket, inte en fil");
    case TCause::IsNoRegularFile:
        return tr("det är ingen vanlig fil");
    case TCause::FileReadOnly:
        return tr("filen är skrivskyddad");
    case TCause::FolderIsNoFolder:
        return tr("\"%1\" är ingen mapp").arg(error.Folder());
    case TCause::FolderReadOnly:
        return tr("det går inte att skriva i mappen \"%1\"").arg(error.Folder());
    case TCause::DiskFull:
        return tr("disken är full");
    case TCause::Unreadable: // said by the message itself
    case TCause::WriteFailed:
        break;
    }
    // Also reached by a cause that has no case above.
    return tr("filen kunde inte skrivas");
}

} // namespace zr
