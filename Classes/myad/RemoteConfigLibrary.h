// Typed remote-configuration lookups through the toolkit's Java class; each default covers only a missing
// Java class or method. Nothing in the game creates one; it is here for callers that want remote values.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class RemoteConfigLibrary : public tf::Ref {
  public:
    RemoteConfigLibrary();

    std::string getString(const std::string& key, const std::string& defaultValue);
    bool getBoolean(const std::string& key, bool defaultValue);
    int64_t getLong(const std::string& key, int64_t defaultValue);
    double getDouble(const std::string& key, double defaultValue);

    const std::string& getJavaClassName() const { return m_javaClassName; }

  private:
    std::string m_javaClassName;
};
