#pragma once

#include <QString>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <utility>

namespace zr {

// A client library whose functions the program resolves at run time instead of linking it, so
// that the library, and every library it needs, is loaded only when a connection or a printer
// uses it: linked, libpq, libodbc and libcups made every start 10 to 15 ms slower.
namespace LoadedLibrary {

// Where the address of each function named goes.
using Slot = std::pair<const char*, void**>;

// Resolves every function in the library of the soname: in the copy loaded already (by a Qt
// driver's plugin) when onlyIfLoaded, else loading it. All or none: on failure (no such
// library loaded or found, or a function missing) the slots stay as they were and failure,
// when given, says why.
bool Resolve(const char* soname, bool onlyIfLoaded, std::initializer_list<Slot> wanted,
             QString* failure = nullptr);

// The address of a function in the copy of the library loaded already; null when none is.
void* LoadedFunction(const char* soname, const char* function);

// Ends the program with a message naming the library: one of its functions was called before
// it was resolved, which the callers rule out.
[[noreturn]] void CalledUnresolved(const char* soname);

// A library's functions resolved once, by the first attempt that succeeds; safe on any thread.
class ResolvedOnce {
public:
    // Whether they are resolved, trying resolve() now if they are not yet.
    template <class Attempt> bool Ensure(Attempt&& resolve) {
        if (done_.load(std::memory_order_acquire))
            return true;
        const std::lock_guard lock(mutex_);
        if (!done_.load(std::memory_order_relaxed) && resolve())
            done_.store(true, std::memory_order_release);
        return done_.load(std::memory_order_relaxed);
    }

private:
    std::mutex mutex_;
    std::atomic<bool> done_{false};
};

} // namespace LoadedLibrary

} // namespace zr

// For a list F(type, name, (parameters), (arguments)) of a library's functions:
// ZR_FUNCTION_TABLE(list) is a struct of their addresses; ZR_FUNCTION_SLOTS(list) lists the
// slots of such a struct named `functions` for Resolve; ZR_FUNCTION_CALLS(list), outside any
// namespace, defines each function under its own name, hidden in this program, to call the
// address in the struct that zr::Functions() gives.
#define ZR_TABLE_ENTRY(type, name, parameters, arguments) type(*name) parameters = nullptr;
#define ZR_FUNCTION_TABLE(list)                                                                    \
    struct {                                                                                       \
        list(ZR_TABLE_ENTRY)                                                                       \
    }
#define ZR_SLOT_ENTRY(type, name, parameters, arguments)                                           \
    {#name, reinterpret_cast<void**>(&functions.name)},
#define ZR_FUNCTION_SLOTS(list) list(ZR_SLOT_ENTRY)
#define ZR_CALL_ENTRY(type, name, parameters, arguments)                                           \
    type name parameters {                                                                         \
        return zr::Functions().name arguments;                                                     \
    }
#define ZR_FUNCTION_CALLS(list)                                                                    \
    _Pragma("GCC visibility push(hidden)") extern "C" {list(ZR_CALL_ENTRY)} _Pragma(               \
        "GCC visibility pop")
