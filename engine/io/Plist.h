// Plist: reads XML property lists into ValueMap / ValueVector and writes dictionaries back as XML.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace tf {

class Plist {
  public:
    // dict -> ValueMap, array -> ValueVector, string / data / date -> string (data stays base64 text),
    // integer -> int, real -> double, true / false -> bool. A malformed element is skipped with a log line;
    // a document that is not well-formed, or whose root is not of the asked kind, gives an empty result.
    // sourceName only labels the log lines.
    static ValueMap parseValueMap(const char* data, std::size_t size, const std::string& sourceName);
    static ValueVector parseValueVector(const char* data, std::size_t size, const std::string& sourceName);
    // Parses any root value; Value::Null when the document is unusable.
    static Value parse(const char* data, std::size_t size, const std::string& sourceName);

    // An XML property list of the dictionary, keys in sorted order so output is stable. Null values
    // (which a property list cannot hold) are left out.
    static std::string toXml(const ValueMap& map);
};

}  // namespace tf
