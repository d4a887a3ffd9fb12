// Weak references to things that may be destroyed at any time: by a scene switch, a pool, a blast in the middle of a
// wait. Whatever is kept across a frame, a wait or a callback is a Ref. It tests false once its target is gone, and
// using it then throws. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace marlune {

// Tells whether one Tracked object still lives.
class Lifetime {
public:
    bool IsAlive() const { return m_Cell != nullptr && *m_Cell == m_Stamp; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::uint64_t* m_Cell = nullptr;
    std::uint64_t m_Stamp = 0;
};

// The base of whatever a Ref can point at, and of whatever can own a listener or a tween.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsAlive() const { return m_Lifetime.IsAlive(); }
    Lifetime GetLifetime() const { return m_Lifetime; }

protected:
    // Turns every Ref false ahead of the destructor.
    void Expire();

private:
    Lifetime m_Lifetime;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Lifetime(target ? target->GetLifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Other>
    requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>) Ref(const Ref<Other>& other)
        : Ref(other.Get()) {}

    // Null once the target is gone.
    T* Get() const { return m_Lifetime.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Lifetime.IsAlive()) {
            ThrowEmptyRef(typeid(Ref));
        }
        return m_Target;
    }

    // Empty when the target is not an Other.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

}  // namespace marlune
