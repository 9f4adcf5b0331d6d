// Plist: XML property-list reading and writing over tinyxml2, strict about each element's type.
#include "engine/io/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace tf {

namespace {

// Atlases and particle files nest four or five levels; anything far deeper is not a file we made.
constexpr int kMaxDepth = 64;

const char* textOf(const tinyxml2::XMLElement* e) {
    const char* t = e->GetText();
    return t ? t : "";
}

std::string trimmed(const char* text) {
    const char* begin = text;
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r')) --end;
    return std::string(begin, end);
}

bool parseInteger(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;  // from_chars takes '-' but not '+'
    long long v = 0;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    double v = 0;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

class Reader {
  public:
    explicit Reader(const std::string& source) : m_source(source) {}

    // Fills out with the element's value; false when the element is unusable (logged, caller skips it).
    bool read(const tinyxml2::XMLElement* e, Value& out, int depth) {
        if (depth > kMaxDepth) {
            TF_LOGW("Plist %s: nesting deeper than %d levels at line %d; skipped", m_source.c_str(),
                    kMaxDepth, e->GetLineNum());
            return false;
        }
        const char* name = e->Name();
        if (std::strcmp(name, "dict") == 0) {
            ValueMap map;
            readDict(e, map, depth);
            out = Value(std::move(map));
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            ValueVector vec;
            for (const auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
                Value item;
                if (read(c, item, depth + 1)) vec.push_back(std::move(item));
            }
            out = Value(std::move(vec));
            return true;
        }
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
            out = Value(textOf(e));
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            // Base64 text with the line breaks that editors put in removed.
            std::string text = textOf(e);
            text.erase(std::remove_if(text.begin(), text.end(),
                                      [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
                       text.end());
            out = Value(text);
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            int v = 0;
            if (!parseInteger(trimmed(textOf(e)), v)) {
                TF_LOGW("Plist %s: bad <integer> \"%s\" at line %d; skipped", m_source.c_str(), textOf(e),
                        e->GetLineNum());
                return false;
            }
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            double v = 0;
            if (!parseReal(trimmed(textOf(e)), v)) {
                TF_LOGW("Plist %s: bad <real> \"%s\" at line %d; skipped", m_source.c_str(), textOf(e),
                        e->GetLineNum());
                return false;
            }
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "true") == 0) {
            out = Value(true);
            return true;
        }
        if (std::strcmp(name, "false") == 0) {
            out = Value(false);
            return true;
        }
        TF_LOGW("Plist %s: unknown element <%s> at line %d; skipped", m_source.c_str(), name,
                e->GetLineNum());
        return false;
    }

  private:
    void readDict(const tinyxml2::XMLElement* dict, ValueMap& map, int depth) {
        const tinyxml2::XMLElement* c = dict->FirstChildElement();
        while (c) {
            if (std::strcmp(c->Name(), "key") != 0) {
                TF_LOGW("Plist %s: <%s> where a <key> belongs at line %d; skipped", m_source.c_str(),
                        c->Name(), c->GetLineNum());
                c = c->NextSiblingElement();
                continue;
            }
            std::string key = textOf(c);
            const tinyxml2::XMLElement* valueElement = c->NextSiblingElement();
            if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0) {
                TF_LOGW("Plist %s: key \"%s\" has no value at line %d; skipped", m_source.c_str(),
                        key.c_str(), c->GetLineNum());
                c = valueElement;
                continue;
            }
            Value v;
            if (read(valueElement, v, depth + 1)) map[key] = std::move(v);
            c = valueElement->NextSiblingElement();
        }
    }

    std::string m_source;
};

const tinyxml2::XMLElement* rootValue(tinyxml2::XMLDocument& doc, const char* data, std::size_t size,
                                      const std::string& source) {
    if (!data || size == 0) {
        TF_LOGW("Plist %s: empty document", source.c_str());
        return nullptr;
    }
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        TF_LOGW("Plist %s: not well-formed (%s, line %d)", source.c_str(), doc.ErrorName(),
                doc.ErrorLineNum());
        return nullptr;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) TF_LOGW("Plist %s: no value in the document", source.c_str());
    return root;
}

void writeValue(tinyxml2::XMLPrinter& p, const Value& v);

void writeMap(tinyxml2::XMLPrinter& p, const ValueMap& map) {
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& kv : map) {
        if (!kv.second.isNull()) entries.push_back(&kv);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    p.OpenElement("dict");
    for (const auto* kv : entries) {
        p.OpenElement("key");
        p.PushText(kv->first.c_str());
        p.CloseElement();
        writeValue(p, kv->second);
    }
    p.CloseElement();
}

template <typename T>
std::string shortestText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, r.ptr);
}

void writeValue(tinyxml2::XMLPrinter& p, const Value& v) {
    switch (v.getType()) {
        case Value::Type::NONE:
            return;
        case Value::Type::BOOLEAN:
            p.OpenElement(v.asBool() ? "true" : "false");
            p.CloseElement();
            return;
        case Value::Type::INTEGER:
            p.OpenElement("integer");
            p.PushText(std::to_string(v.asInt()).c_str());
            p.CloseElement();
            return;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: {
            double d = v.asDouble();
            if (!std::isfinite(d)) {
                TF_LOGW("Plist: a non-finite real cannot be written; writing 0");
                d = 0;
            }
            p.OpenElement("real");
            if (v.getType() == Value::Type::FLOAT) {
                p.PushText(shortestText(static_cast<float>(d)).c_str());
            } else {
                p.PushText(shortestText(d).c_str());
            }
            p.CloseElement();
            return;
        }
        case Value::Type::STRING:
            p.OpenElement("string");
            p.PushText(v.asString().c_str());
            p.CloseElement();
            return;
        case Value::Type::VECTOR:
            p.OpenElement("array");
            for (const auto& item : v.asValueVector()) writeValue(p, item);
            p.CloseElement();
            return;
        case Value::Type::MAP:
            writeMap(p, v.asValueMap());
            return;
    }
}

}  // namespace

Value Plist::parse(const char* data, std::size_t size, const std::string& sourceName) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data, size, sourceName);
    if (!root) return Value::Null;
    Reader reader(sourceName);
    Value out;
    if (!reader.read(root, out, 0)) return Value::Null;
    return out;
}

ValueMap Plist::parseValueMap(const char* data, std::size_t size, const std::string& sourceName) {
    Value v = parse(data, size, sourceName);
    if (v.getType() != Value::Type::MAP) {
        if (!v.isNull()) TF_LOGW("Plist %s: the root is not a dictionary", sourceName.c_str());
        return ValueMap();
    }
    return std::move(v.asValueMap());
}

ValueVector Plist::parseValueVector(const char* data, std::size_t size, const std::string& sourceName) {
    Value v = parse(data, size, sourceName);
    if (v.getType() != Value::Type::VECTOR) {
        if (!v.isNull()) TF_LOGW("Plist %s: the root is not an array", sourceName.c_str());
        return ValueVector();
    }
    return std::move(v.asValueVector());
}

std::string Plist::toXml(const ValueMap& map) {
    tinyxml2::XMLPrinter p;
    p.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    p.OpenElement("plist");
    p.PushAttribute("version", "1.0");
    writeMap(p, map);
    p.CloseElement();
    return std::string(p.CStr(), p.CStrSize() > 0 ? p.CStrSize() - 1 : 0);
}

}  // namespace tf
