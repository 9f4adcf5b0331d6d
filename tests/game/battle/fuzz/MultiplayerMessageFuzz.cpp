// Any text through the battle message reader; a message read back must write and read again the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/MultiplayerMessage.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (MultiplayerMessage* message = MultiplayerMessage::create(text)) {
        MultiplayerMessage* again = MultiplayerMessage::create(message->toJson());
        if (!again || again->getType() != message->getType() || again->getValue() != message->getValue())
            std::abort();
        int number = 0;
        message->valueAsInt(number);
    }
    tf::AutoreleasePool::getInstance()->clear();
    return 0;
}
