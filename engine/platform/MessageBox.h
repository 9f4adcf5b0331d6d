// MessageBox: a short notice for the player. On the desktop it is a log line, shown on screen by the
// presenter that the renderer installs; every notice is also recorded so tests can read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct MessageBoxRecord {
    std::string text;
    std::string title;
};

class MessageBox {
  public:
    using Presenter = std::function<void(const std::string& text, const std::string& title)>;

    // Logs, records and hands the notice to the presenter (when one is installed).
    static void show(const std::string& text, const std::string& title);
    // Installs the on-screen presenter; an empty function removes it. Gives the previous one.
    static Presenter setPresenter(Presenter presenter);

    static std::vector<MessageBoxRecord> recorded();
    static void clearRecorded();
};

}  // namespace tf
