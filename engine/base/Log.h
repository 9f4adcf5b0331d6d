// Levelled logging to stderr, with a replaceable sink so tests can read what was logged.
#pragma once

#include <functional>
#include <string>

namespace tf {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// printf-style; the line goes to the sink (stderr by default) if its level passes the threshold.
void logMessage(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setLogLevel(LogLevel level);
LogLevel getLogLevel();
// Replaces the sink; an empty function restores stderr. Gives the previous sink.
LogSink setLogSink(LogSink sink);
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tf

#define TF_LOGD(...) ::tf::logMessage(::tf::LogLevel::Debug, __VA_ARGS__)
#define TF_LOGI(...) ::tf::logMessage(::tf::LogLevel::Info, __VA_ARGS__)
#define TF_LOGW(...) ::tf::logMessage(::tf::LogLevel::Warn, __VA_ARGS__)
#define TF_LOGE(...) ::tf::logMessage(::tf::LogLevel::Error, __VA_ARGS__)
