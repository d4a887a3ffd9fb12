// Reads and writes, as JSON, any value that can be a field (see FieldList.h). A member that the text lacks keeps its
// value. Vectors are [x, y, z] or one number for all, colours "#RRGGBB[AA]", enumerations a name or a number.
// Safe on any thread, as long as the value holds no asset, link or layer mask.
#pragma once

#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/FieldList.h"

namespace marlune {

using Json = nlohmann::ordered_json;

// A file that is missing or malformed. The message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonReadOptions {
    // Whether a member that is not a field is skipped and not an error.
    bool ignoreUnknown = false;
    // The most elements, or members, that the outermost value may hold. The text is refused as soon as its outermost
    // value has one more, before the rest of it is parsed.
    std::size_t mostElements = std::numeric_limits<std::size_t>::max();
    // The most values that each of those may hold, itself and all that is inside it, counted in the same way.
    std::size_t mostValuesEach = std::numeric_limits<std::size_t>::max();
    // Hears each link and its path, to set it once the objects exist. Without it a link is an error.
    std::function<void(void* link, const FieldType& type, const std::string& path, const std::string& where)> onLink{};
};

enum class JsonStyle { Compact, Indented };

// `where` names the source in error messages. All of these throw ContentError.
void ReadJsonValue(const Json& json, void* value, const FieldType& type, const std::string& where,
                   const JsonReadOptions& options = {});
void ReadJsonFields(const Json& json, const FieldList& fields, const std::string& where,
                    const JsonReadOptions& options = {});
void ReadJsonText(std::string_view text, void* value, const FieldType& type, const std::string& where,
                  const JsonReadOptions& options = {});
std::string WriteJsonText(const void* value, const FieldType& type, JsonStyle style);

template <class T>
void ReadJson(std::string_view text, T& value, const std::string& where, const JsonReadOptions& options = {}) {
    ReadJsonText(text, &value, FieldTypeOf<T>(), where, options);
}

// Members keep their listed order; enumerations are written as numbers and empty optionals as null.
template <class T>
std::string WriteJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    return WriteJsonText(&value, FieldTypeOf<T>(), style);
}

}  // namespace marlune
