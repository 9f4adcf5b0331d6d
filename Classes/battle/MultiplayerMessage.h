// One message exchanged with a battle opponent: a type and a text value, carried as compact JSON
// {"type":1,"value":"57"}.
#pragma once

#include <string>

#include "engine/base/Ref.h"

enum MULTIPLAYER_TYPE {
    MULTIPLAYER_TYPE_SONG = 0,          // the battle song index, "%d"
    MULTIPLAYER_TYPE_SCORE = 1,         // the sender's total score, "%d"
    MULTIPLAYER_TYPE_FINISHED = 2,      // empty: the sender's run ended
    MULTIPLAYER_TYPE_BATTLE_TOTAL = 4,  // the sender's battle total times, "%d"
    MULTIPLAYER_TYPE_BATTLE_WINS = 5,   // the sender's battle win times, "%d"
};

class MultiplayerMessage : public tf::Ref {
  public:
    // A new message (autoreleased) read from JSON text; null, with a log line, for a null or empty text,
    // text that is not JSON, a root that is not an object, a "type" that is present but not an int, or a
    // "value" that is missing or not a string. A missing "type" reads as 0.
    static MultiplayerMessage* create(const char* json);
    static MultiplayerMessage* create(const std::string& json);
    // A new message (autoreleased) with the type and value given.
    static MultiplayerMessage* create(int type, const std::string& value);

    // The message as compact JSON: "type" first (an int), then "value" (a string).
    std::string toJson() const;

    // The value read as a whole decimal number (an optional '-', digits only, within int range); false
    // and out untouched for anything else, so "12abc", " 7" or "" never pass as a number.
    bool valueAsInt(int& out) const;

    ~MultiplayerMessage() override = default;
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual const std::string& getValue() const { return m_value; }
    virtual void setValue(const std::string& value) { m_value = value; }

  private:
    MultiplayerMessage() = default;
    int m_type = 0;
    std::string m_value;
};

// A whole decimal int: an optional '-' then 1 to 10 digits, within int range; false for anything else.
bool parseStrictInt(const std::string& text, int& out);
