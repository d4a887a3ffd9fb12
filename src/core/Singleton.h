// The base of a plain manager that exists once: it is made on first use and ends with the Engine. Safe on any thread.
// A class that hides its constructor makes Singleton<T> a friend.
#pragma once

#include <atomic>

namespace marlune {

class SingletonSlot {
public:
    // When `make` throws, the slot stays empty and the next call tries again.
    void* Get(void* (*make)(), void (*destroy)(void*));

private:
    std::atomic<void*> m_Value = nullptr;
};

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return *static_cast<T*>(instance.Get(Make, Delete)); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void* Make() { return new T(); }
    static void Delete(void* value) { delete static_cast<T*>(value); }

    static inline SingletonSlot instance;
};

}  // namespace marlune
