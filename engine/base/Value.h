// Value: a small variant (null, bool, int, float, double, string, vector, map) for plists, JSON-ish data and
// payloads.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
  public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(const ValueVector& v);
    explicit Value(ValueVector&& v);
    explicit Value(const ValueMap& v);
    explicit Value(ValueMap&& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::NONE; }
    bool isNumber() const {
        return m_type == Type::INTEGER || m_type == Type::FLOAT || m_type == Type::DOUBLE;
    }

    // Conversions are lenient like a plist reader needs: numbers from numeric strings, "true" / "1" as true.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Empty containers when the value holds something else.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

  private:
    void reset();
    void copyFrom(const Value& other);

    Type m_type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } m_num{};
    std::string m_str;
    std::unique_ptr<ValueVector> m_vec;
    std::unique_ptr<ValueMap> m_map;
};

}  // namespace tf
