#pragma once

namespace zr {

// The signals that stop a run from outside: SIGINT (Ctrl-C), SIGTERM and SIGHUP. The run then
// removes its temporary files (TemporaryFiles::RemoveAll, which waits while a set of files is
// being renamed into place) and dies by the same signal, so that its parent sees the usual
// status (130, 143 and 129 in a shell). A signal that the process was started with ignored
// (SIGINT of a shell's background job) stays ignored.
class StopSignals {
public:
    // Once, at start-up, before any thread: the signals are then watched on a thread of
    // their own.
    static void Install();
    // In a process that another starts for part of its work: the process stops as by SIGTERM
    // when the one that started it ends, however it ends, so that nothing goes on writing.
    static void StopWithParent();
};

} // namespace zr
