// Tags, z-orders and action tags are named in the code that uses them (enums); the scene graph keeps them as
// numbers. This is the one conversion between the two.
#pragma once

#include <type_traits>

namespace eng {

// A scoped or plain enum standing for a tag or z-order.
template <class T>
concept NamedNumber = std::is_enum_v<T>;

template <NamedNumber T>
constexpr int toNumber(T named) {
    return static_cast<int>(named);
}

} // namespace eng
