// A loosely typed value tree (null, bool, int, double, string, array, map) for property lists and settings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueVector, ValueMap>;
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t(v)) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(ValueVector v) : v_(std::move(v)) {}
    Value(ValueMap v) : v_(std::move(v)) {}

    bool isNull() const { return v_.index() == 0; }
    bool isMap() const { return std::holds_alternative<ValueMap>(v_); }
    bool isVector() const { return std::holds_alternative<ValueVector>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    // Conversions never throw: numbers parse from text, text prints numbers, a wrong kind gives the default.
    bool asBool() const;
    int asInt() const { return int(asInt64()); }
    std::int64_t asInt64() const;
    float asFloat() const { return float(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    // Member of a map, or a null value.
    const Value& operator[](const std::string& key) const;

    const Storage& storage() const { return v_; }
    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    Storage v_;
};

// Apple-style XML property list. A missing or malformed file gives a null value and one log line naming it.
Value parsePlistFile(const std::string& path);
Value parsePlistData(const std::string& data, const std::string& nameForErrors);

} // namespace eng
