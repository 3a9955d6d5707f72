// A Java side whose answers a test sets by method name: it records each call with its arguments (checked against
// the method's signature), and a method without an answer counts as unreachable.
#pragma once

#include "java/JavaSide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace hall::testing {

struct JavaCall {
    std::string name;
    std::vector<JavaValue> args;
};

class ScriptedJavaSide : public JavaSide {
public:
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        EXPECT_TRUE(argumentsFit(method.signature, args)) << method.name << " " << method.signature;
        calls.push_back({method.name, {args.begin(), args.end()}});
        if (auto found = answers.find(method.name); found != answers.end()) return found->second;
        return std::nullopt;
    }
    // A void method that runs.
    void accept(const std::string& name) { answers[name] = std::monostate{}; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const JavaCall& c : calls) out.push_back(c.name);
        return out;
    }
    const JavaCall* last(const std::string& name) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::map<std::string, JavaValue> answers;
    std::vector<JavaCall> calls;
};

} // namespace hall::testing
