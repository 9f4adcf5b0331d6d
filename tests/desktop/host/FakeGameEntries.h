// Recording versions of the game's exported entry points, so host tests see every report, its arguments
// and the thread it ran on.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace tftest {

struct EntryCall {
    std::string line;  // "AdmobLibrary.onAppOpenAdsCompleted(true,7)"
    std::thread::id thread;
};

std::vector<EntryCall> takeEntryCalls();

}  // namespace tftest
