// One-line accessors for the shell's data records: a field with a public virtual getter and setter of the same stem,
// declared in field order. The getter of a text returns a copy; the setter takes its value by value.
#pragma once

#include <utility>

// `Type Name_` with `getName()` and `setName(Type)`.
#define HALL_PROPERTY(Type, Name, start)                                                                               \
public:                                                                                                                \
    virtual Type get##Name() const { return Name##_; }                                                                 \
    virtual void set##Name(Type value) { Name##_ = std::move(value); }                                                 \
                                                                                                                       \
protected:                                                                                                             \
    Type Name##_ = start;                                                                                              \
                                                                                                                       \
public:
