// One process-wide instance of a class, made on first use: `Singleton<T>::getInstance()`. Main thread only.
#pragma once

#include <memory>

namespace hall {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance()) instance() = std::make_unique<T>();
        return instance().get();
    }
    static void destroyInstance() { instance().reset(); }

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> only;
        return only;
    }
};

} // namespace hall
