/*
 * Turns the file system's status of a path into a TFileKind.
 */
#include "FileKind.h"

#include <filesystem>

namespace zr {

TFileKind FileKindOf(const QString& path, QString* reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    switch (fs::status(fs::path(path.toStdU16String()), error).type()) {
    case fs::file_type::not_found:
        return TFileKind::Missing;
    case fs::file_type::regular:
        return TFileKind::Regular;
    case fs::file_type::directory:
        return TFileKind::Folder;
    case fs::file_type::block:
    case fs::file_type::character:
        return TFileKind::Device;
    case fs::file_type::fifo:
        return TFileKind::Fifo;
    case fs::file_type::socket:
        return TFileKind::Socket;
    default:
        // The types not named above are told apart by error: without one the result is Other, with
        // one it is Unknown, and only then is reason written.
        if (!error)
            return TFileKind::Other;
        if (reason)
            *reason = QString::fromLocal8Bit(error.message());
        return TFileKind::Unknown;
    }
}

} // namespace zr
