#pragma once

#include <QString>

namespace zr {

// This process and the others of this machine, as the names of temporary files tell them
// apart.
class RunningProcess {
public:
    static qint64 Id();
    // The machine's host name, with any character that is not a letter, a digit, '.', '_' or
    // '-' made '_', so that it can be part of a file name.
    static QString Host();
    // Whether a process of that number exists on this machine (true where this cannot be
    // told, so that nothing of a live process is taken for left over).
    static bool Exists(qint64 id);
};

} // namespace zr
