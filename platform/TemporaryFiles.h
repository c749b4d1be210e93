#pragma once

#include <QString>
#include <mutex>

namespace zr {

// The temporary files of this run. Each is named after the output it is to become,
// NAME.EXT.zr-HOST-PID-RANDOM.tmp, and is known to the process from its making until it is
// renamed into place or removed, so that a run stopped by a signal can remove what it leaves.
class TemporaryFiles {
public:
    // A new name for a temporary file of output, beside it.
    static QString NewName(const QString& output);

    // Held while a temporary file is made, renamed into place or removed, and while a set of
    // files is renamed into place: RemoveAll waits for it.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // Under a Hold: the file name is made or ends.
    static void Add(const QString& name);
    static void Forget(const QString& name);

    // Removes every temporary file the run knows and keeps everyone else from making,
    // renaming or removing one from then on: for a run that is about to end.
    static void RemoveAll();

    // Removes the temporary files of output in its folder that a process of this machine
    // left when it was killed: those of a process that no longer exists. Others stay. A
    // folder is listed once a process, when the first of its outputs asks.
    static void RemoveLeftovers(const QString& output);
};

} // namespace zr
