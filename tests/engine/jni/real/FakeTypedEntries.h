// Entry points shaped as the game exports them, built with the engine's own JNI declarations, so the JVM test
// proves Java can call such an entry point and hand it booleans, ints and strings.
#pragma once

#include <string>
#include <vector>

namespace tftest {

// What the entry points received, one line each, in the order Java called them.
std::vector<std::string> takeEntryCalls();
// The entry points by Java method name and signature, for RegisterNatives.
struct EntryPoint {
    const char* classPath;
    const char* name;
    const char* signature;
    void* fn;
};
std::vector<EntryPoint> entryPoints();

}  // namespace tftest
