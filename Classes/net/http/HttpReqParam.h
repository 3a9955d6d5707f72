// Typed parameter strings for calls that carry their arguments as one text: each part is a type word, "!PARAM!"
// and the value, and parts are joined by "!DPART!".
#pragma once

#include <string>

namespace hall {

class cHttpReqParam {
public:
    void Start();
    void Append(int value);
    void Append(const char* text);
    void AppendMap(const char* json);
    // Array and list forms, from a JSON array text or from a C array and its length (printed as a JSON array).
    void AppendArrayString(const char* json);
    void AppendArrayString(const char* const* items, int count);
    void AppendArrayInt(const char* json);
    void AppendArrayInt(const int* items, int count);
    void AppendListString(const char* json);
    void AppendListString(const char* const* items, int count);
    void AppendListInt(const char* json);
    void AppendListInt(const int* items, int count);

    const std::string& GetParamString() const { return text_; }
    int GetParamCount() const { return count_; }

private:
    void part(const char* type, const std::string& value);

    std::string text_;
    int count_ = 0;
};

// The process's one builder.
cHttpReqParam& GetHttpReqParam();

} // namespace hall
