// Reading and writing battle messages.
#include "battle/MultiplayerMessage.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

MultiplayerMessage* MultiplayerMessage::create(const char* json) {
    if (!json) return nullptr;
    return create(std::string(json));
}

MultiplayerMessage* MultiplayerMessage::create(const std::string& json) {
    if (json.empty()) return nullptr;
    rapidjson::Document doc;
    if (!tf::parseJson(doc, json.c_str(), json.size(), "battle message")) return nullptr;
    if (!doc.IsObject()) {
        TF_LOGW("battle message: the root is not an object; dropped");
        return nullptr;
    }
    int type = 0;
    auto typeIt = doc.FindMember("type");
    if (typeIt != doc.MemberEnd()) {
        if (!typeIt->value.IsInt()) {
            TF_LOGW("battle message: \"type\" is not an int; dropped");
            return nullptr;
        }
        type = typeIt->value.GetInt();
    }
    auto valueIt = doc.FindMember("value");
    if (valueIt == doc.MemberEnd() || !valueIt->value.IsString()) {
        TF_LOGW("battle message: \"value\" is missing or not a string; dropped");
        return nullptr;
    }
    return create(type, std::string(valueIt->value.GetString(), valueIt->value.GetStringLength()));
}

MultiplayerMessage* MultiplayerMessage::create(int type, const std::string& value) {
    auto* message = new MultiplayerMessage();
    message->m_type = type;
    message->m_value = value;
    message->autorelease();
    return message;
}

std::string MultiplayerMessage::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("type");
    writer.Int(m_type);
    writer.Key("value");
    writer.String(m_value.c_str(), static_cast<rapidjson::SizeType>(m_value.size()));
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool MultiplayerMessage::valueAsInt(int& out) const { return parseStrictInt(m_value, out); }

bool parseStrictInt(const std::string& text, int& out) {
    size_t k = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) k = 1;
    const size_t digits = text.size() - k;
    if (digits == 0 || digits > 10) return false;
    long long value = 0;
    for (; k < text.size(); ++k) {
        const char c = text[k];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}
