// The Java side reached through the VM, with the engine's Java call interface. Without a VM (the desktop, before
// the library is loaded by Java) every call answers nothing and the bridge falls back to its defaults.
#pragma once

#include "java/JavaSide.h"

namespace hall {

class JniJavaSide : public JavaSide {
public:
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override;
};

} // namespace hall
