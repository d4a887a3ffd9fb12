// The named values of a request, and, as ActionResult, of a reply. Keys compare without regard to case.
//
//     const ActionParam request{{"GoodsId", id}, {"GoodsNumber", 1}};
//
//     if (reply.Get<int>("_result") == 1) {
//         for (const ActionResult& item : reply.Get<RecordList>("Children_1")) { ... }
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace marlune {

class ActionResult;
using RecordList = std::vector<ActionResult>;

// One value of a record, or none. An enumeration is stored as an int.
class ActionValue {
public:
    ActionValue();
    ActionValue(int value);
    ActionValue(std::int64_t value);
    ActionValue(float value);
    ActionValue(double value);
    ActionValue(bool value);
    ActionValue(const char* text);
    ActionValue(std::string text);
    ActionValue(std::optional<std::string> text);
    ActionValue(RecordList records);
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    ActionValue(Enum value) : ActionValue(static_cast<int>(value)) {}

    bool IsNone() const { return m_Value.index() == 0; }
    // Any value as text: a number in decimal, none as the empty text.
    std::string ToString() const;

    // T is exactly the stored type, or this throws. None throws too, except that it reads as the empty std::string,
    // the empty std::optional<std::string> and the empty RecordList. `name` is only for the error's text.
    template <class T>
    using Read = std::conditional_t<std::is_same_v<T, RecordList>, const T&, T>;
    template <class T>
    Read<T> As(std::string_view name = "value") const;

private:
    std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string, std::shared_ptr<const RecordList>>
        m_Value;
};

class ActionParam {
public:
    using Pair = std::pair<std::string, ActionValue>;

    ActionParam();
    ActionParam(std::initializer_list<Pair> pairs);
    // A record of one unnamed value. It has no keys and takes none.
    explicit ActionParam(ActionValue value);

    // None for a key that is not there.
    const ActionValue& operator[](std::string_view key) const;
    void Set(std::string_view key, ActionValue value);
    // T is int, std::int64_t, float, double, bool, std::string, std::optional<std::string> or RecordList.
    template <class T>
    ActionValue::Read<T> Get(std::string_view key) const {
        return (*this)[key].As<T>(key);
    }

    // In the order in which the keys were first set.
    const std::vector<Pair>& ToArray() const { return _param; }
    // Stops when the function returns false.
    void Foreach(const std::function<bool(const std::string& key, const ActionValue& value)>& function) const;

    bool HasValue() const { return m_HasValue; }
    template <class T>
    ActionValue::Read<T> GetValue() const {
        return _value.As<T>();
    }
    void SetValue(ActionValue value) { _value = std::move(value); }

private:
    std::vector<Pair> _param;
    ActionValue _value;
    bool m_HasValue = false;
};

// A decoded reply, and each record inside one. Its lists are under "Children_1", "Children_2" and so on.
class ActionResult : public ActionParam {
public:
    using ActionParam::ActionParam;
};

}  // namespace marlune
