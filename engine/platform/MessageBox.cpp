// MessageBox: log line, record, then the presenter (called outside the lock, so it may show another).
#include "engine/platform/MessageBox.h"

#include <mutex>

#include "engine/base/Log.h"

namespace tf {

namespace {

std::mutex s_mutex;
MessageBox::Presenter s_presenter;
std::vector<MessageBoxRecord> s_recorded;

}  // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    TF_LOGI("MessageBox [%s]: %s", title.c_str(), text.c_str());
    Presenter presenter;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_recorded.push_back({text, title});
        presenter = s_presenter;
    }
    if (presenter) presenter(text, title);
}

MessageBox::Presenter MessageBox::setPresenter(Presenter presenter) {
    std::lock_guard<std::mutex> lock(s_mutex);
    Presenter previous = std::move(s_presenter);
    s_presenter = std::move(presenter);
    return previous;
}

std::vector<MessageBoxRecord> MessageBox::recorded() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_recorded;
}

void MessageBox::clearRecorded() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_recorded.clear();
}

}  // namespace tf
