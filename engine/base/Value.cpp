// Value conversions and copying.
#include "engine/base/Value.h"

#include <cstdlib>
#include <sstream>

namespace tf {

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : m_type(Type::BOOLEAN) { m_num.b = v; }
Value::Value(int v) : m_type(Type::INTEGER) { m_num.i = v; }
Value::Value(float v) : m_type(Type::FLOAT) { m_num.f = v; }
Value::Value(double v) : m_type(Type::DOUBLE) { m_num.d = v; }
Value::Value(const char* v) : m_type(Type::STRING), m_str(v ? v : "") {}
Value::Value(const std::string& v) : m_type(Type::STRING), m_str(v) {}
Value::Value(const ValueVector& v) : m_type(Type::VECTOR), m_vec(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : m_type(Type::VECTOR), m_vec(new ValueVector(std::move(v))) {}
Value::Value(const ValueMap& v) : m_type(Type::MAP), m_map(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : m_type(Type::MAP), m_map(new ValueMap(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : m_type(other.m_type),
      m_num(other.m_num),
      m_str(std::move(other.m_str)),
      m_vec(std::move(other.m_vec)),
      m_map(std::move(other.m_map)) {
    other.m_type = Type::NONE;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        m_type = other.m_type;
        m_num = other.m_num;
        m_str = std::move(other.m_str);
        m_vec = std::move(other.m_vec);
        m_map = std::move(other.m_map);
        other.m_type = Type::NONE;
    }
    return *this;
}

void Value::reset() {
    m_type = Type::NONE;
    m_str.clear();
    m_vec.reset();
    m_map.reset();
}

void Value::copyFrom(const Value& other) {
    reset();
    m_type = other.m_type;
    m_num = other.m_num;
    m_str = other.m_str;
    if (other.m_vec) m_vec.reset(new ValueVector(*other.m_vec));
    if (other.m_map) m_map.reset(new ValueMap(*other.m_map));
}

bool Value::asBool() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b;
        case Type::INTEGER:
            return m_num.i != 0;
        case Type::FLOAT:
            return m_num.f != 0.0f;
        case Type::DOUBLE:
            return m_num.d != 0.0;
        case Type::STRING:
            return m_str == "true" || m_str == "1" || m_str == "YES" || m_str == "yes";
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b ? 1 : 0;
        case Type::INTEGER:
            return m_num.i;
        case Type::FLOAT:
            return static_cast<int>(m_num.f);
        case Type::DOUBLE:
            return static_cast<int>(m_num.d);
        case Type::STRING:
            return static_cast<int>(std::strtol(m_str.c_str(), nullptr, 10));
        default:
            return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return m_num.i;
        case Type::FLOAT:
            return m_num.f;
        case Type::DOUBLE:
            return m_num.d;
        case Type::STRING:
            return std::strtod(m_str.c_str(), nullptr);
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    std::ostringstream out;
    switch (m_type) {
        case Type::STRING:
            return m_str;
        case Type::BOOLEAN:
            return m_num.b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(m_num.i);
        case Type::FLOAT:
            out << m_num.f;
            return out.str();
        case Type::DOUBLE:
            out << m_num.d;
            return out.str();
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return m_vec ? *m_vec : empty;
}

ValueVector& Value::asValueVector() {
    if (!m_vec) {
        reset();
        m_type = Type::VECTOR;
        m_vec.reset(new ValueVector());
    }
    return *m_vec;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return m_map ? *m_map : empty;
}

ValueMap& Value::asValueMap() {
    if (!m_map) {
        reset();
        m_type = Type::MAP;
        m_map.reset(new ValueMap());
    }
    return *m_map;
}

bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return m_num.b == other.m_num.b;
        case Type::INTEGER:
            return m_num.i == other.m_num.i;
        case Type::FLOAT:
            return m_num.f == other.m_num.f;
        case Type::DOUBLE:
            return m_num.d == other.m_num.d;
        case Type::STRING:
            return m_str == other.m_str;
        case Type::VECTOR:
            return *m_vec == *other.m_vec;
        case Type::MAP:
            return *m_map == *other.m_map;
    }
    return false;
}

}  // namespace tf
