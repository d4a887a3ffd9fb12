/*
 * Holds the named values behind requests and replies. Each value is one variant alternative, and
 * As reads it back through Stored, which throws on a missing or differently typed value. Pairs sit
 * in a plain vector searched from the front, so they keep the order of their first Set, and lookup
 * and Set share one case-blind key test. A record built from a single unnamed value takes no keys.
 */
#include "net/ActionParam.h"

#include <strings.h>
#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace marlune {
namespace {

using SharedRecords = std::shared_ptr<const RecordList>;

// The returned test keeps a view of the key, so it must be used while the key's text is alive.
// Sizes are compared first because strncasecmp reads just key.size() characters: without that,
// "Id" would match "IdType".
auto HasKey(std::string_view key) {
    return [key](const ActionParam::Pair& pair) {
        return pair.first.size() == key.size() && strncasecmp(pair.first.data(), key.data(), key.size()) == 0;
    };
}

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(float value) const { return FormatNumber(value); }
    std::string operator()(double value) const { return FormatNumber(value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const SharedRecords& records) const { return std::to_string(records->size()) + " records"; }
};

template <class T, class Variant>
const T& Stored(const Variant& value, std::string_view name) {
    if (const T* stored = std::get_if<T>(&value)) {
        return *stored;
    }
    // Index 0 is std::monostate, the state of a default-made value, which is how an absent key is
    // told from one holding the wrong type.
    const char* fault = value.index() == 0 ? "\" is missing" : "\" is of another type";
    throw std::invalid_argument("\"" + std::string(name) + fault);
}

}  // namespace

ActionValue::ActionValue() = default;
ActionValue::ActionValue(int value) : m_Value(value) {}
ActionValue::ActionValue(std::int64_t value) : m_Value(value) {}
ActionValue::ActionValue(float value) : m_Value(value) {}
ActionValue::ActionValue(double value) : m_Value(value) {}
ActionValue::ActionValue(bool value) : m_Value(value) {}
ActionValue::ActionValue(const char* text) : m_Value(std::string(text)) {}
ActionValue::ActionValue(std::string text) : m_Value(std::move(text)) {}
// The list goes behind a shared pointer to const, so copies of this value share the records
// instead of duplicating them.
ActionValue::ActionValue(RecordList records) : m_Value(std::make_shared<const RecordList>(std::move(records))) {}

// An empty optional leaves the value none, while an optional holding "" is stored as a text.
ActionValue::ActionValue(std::optional<std::string> text) {
    if (text) {
        m_Value = std::move(*text);
    }
}

std::string ActionValue::ToString() const {
    return std::visit(TextForm{}, m_Value);
}

template <class T>
ActionValue::Read<T> ActionValue::As(std::string_view name) const {
    if constexpr (std::is_same_v<T, RecordList>) {
        // Static because the RecordList form returns a reference, which has to outlive the call.
        static const RecordList noRecords;
        return IsNone() ? noRecords : *Stored<SharedRecords>(m_Value, name);
    } else if constexpr (std::is_convertible_v<std::string, T>) {
        // Both std::string and std::optional<std::string> come here, since a string converts to
        // either; T() is then "" or an empty optional.
        return IsNone() ? T() : T(Stored<std::string>(m_Value, name));
    } else {
        return Stored<T>(m_Value, name);
    }
}

// The template's body is in this source file, so a type read elsewhere needs a line here or it
// will not link.
template int ActionValue::As<int>(std::string_view) const;
template std::int64_t ActionValue::As<std::int64_t>(std::string_view) const;
template float ActionValue::As<float>(std::string_view) const;
template double ActionValue::As<double>(std::string_view) const;
template bool ActionValue::As<bool>(std::string_view) const;
template std::string ActionValue::As<std::string>(std::string_view) const;
template std::optional<std::string> ActionValue::As<std::optional<std::string>>(std::string_view) const;
template const RecordList& ActionValue::As<RecordList>(std::string_view) const;

ActionParam::ActionParam() = default;

ActionParam::ActionParam(std::initializer_list<Pair> pairs) {
    for (const auto& [key, value] : pairs) {
        // Going through Set merges repeated keys: {"Id", 1}, {"id", 2} leaves one pair, "Id" with
        // 2.
        Set(key, value);
    }
}

ActionParam::ActionParam(ActionValue value) : _value(std::move(value)), m_HasValue(true) {}

const ActionValue& ActionParam::operator[](std::string_view key) const {
    static const ActionValue none;
    const auto found = std::ranges::find_if(_param, HasKey(key));
    return found == _param.end() ? none : found->second;
}

void ActionParam::Set(std::string_view key, ActionValue value) {
    if (m_HasValue) {
        return;
    }
    const auto found = std::ranges::find_if(_param, HasKey(key));
    if (found == _param.end()) {
        _param.emplace_back(key, std::move(value));
    } else {
        // The pair keeps its place and the spelling of its first key.
        found->second = std::move(value);
    }
}

void ActionParam::Foreach(const std::function<bool(const std::string&, const ActionValue&)>& function) const {
    for (const auto& [key, value] : _param) {
        if (!function(key, value)) {
            return;
        }
    }
}

}  // namespace marlune
