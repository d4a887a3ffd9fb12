// A value of any type, or none. Copies share the value.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace marlune {

class Payload {
public:
    Payload() = default;
    // Explicit, so that an enumeration or a pointer can never slip into a message's int or bool by mistake.
    template <class T>
    explicit Payload(T value) : Payload(std::make_shared<T>(std::move(value))) {}
    // Holds the record itself, not the pointer: read it back as a T.
    template <class T>
    explicit Payload(std::shared_ptr<T> record)
        : m_Value(std::const_pointer_cast<std::remove_const_t<T>>(std::move(record))), m_Type(&typeid(T)) {}

    explicit operator bool() const { return m_Value != nullptr; }
    const std::type_info& Type() const { return *m_Type; }

    // Null unless it holds exactly a T.
    template <class T>
    std::shared_ptr<T> Shared() const {
        return *m_Type == typeid(T) ? std::static_pointer_cast<T>(m_Value) : nullptr;
    }
    // Throws unless it holds exactly a T.
    template <class T>
    T& As() const {
        return *static_cast<T*>(Checked(typeid(T)));
    }

private:
    void* Checked(const std::type_info& wanted) const;

    std::shared_ptr<void> m_Value;
    const std::type_info* m_Type = &typeid(void);
};

}  // namespace marlune
