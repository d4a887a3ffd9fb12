/*
 * Converts between JSON text and values known only by a void pointer and a FieldType. Reading
 * first builds a tree through BoundedBuilder, which enforces the size limits in JsonReadOptions,
 * and then ReadJsonValue walks tree and type together, recursing through records, lists and
 * optionals down to ReadLeaf. Writing goes the other way: ToJson builds a tree that WriteJsonText
 * dumps. The helpers for leaves throw plain exceptions, and ReadJsonValue turns these into a
 * ContentError that names the place. Values are changed in place as the walk goes on, so an error
 * halfway leaves what was already read.
 */
#include "engine/reflect/JsonFields.h"

#include <fmt/format.h>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/reflect/JsonText.h"

namespace marlune {
namespace {

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

// The text ends up after the place that ReadJsonValue adds, as in "hero.mass: expected a number".
void Expect(bool holds, const char* what) {
    if (!holds) {
        throw std::invalid_argument(fmt::format("expected {}", what));
    }
}

template <class T>
T ExpectValue(std::optional<T> value, const char* what) {
    Expect(value.has_value(), what);
    return *value;
}

const std::string& TextOf(const Json& json) {
    Expect(json.is_string(), "a text");
    return json.get_ref<const std::string&>();
}

double NumberOf(const Json& json) {
    Expect(json.is_number(), "a number");
    return json.get<double>();
}

template <class Integer>
Integer IntegerOf(const Json& json) {
    // Unsigned values are tested as such, since one above the int64 range would turn negative if
    // read as signed. For an int32, 3000000000 is refused, and so is 2.0, which the parser holds
    // as a float.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    Expect(fits, "a whole number in range");
    return json.get<Integer>();
}

// A list may stop short after x and y; the rest then keep their values.
template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
    if (json.is_number()) {
        vector = Vector(json.get<float>());
        return;
    }
    // [1, 2] read into a Vec3 of (5, 6, 7) gives (1, 2, 7); [1] is refused, and so is a list of
    // four for a Vec3.
    Expect(json.is_array() && json.size() >= 2 && std::ssize(json) <= Vector::length(), "a list of coordinates");
    for (int i = 0; i < std::ssize(json); ++i) {
        vector[i] = static_cast<float>(NumberOf(json[i]));
    }
}

int EnumOf(const Json& json, const FieldType& type) {
    // A number is taken without asking whether a member has it. A name for an enumeration that has
    // no EnumInfo also goes to IntegerOf, which refuses it as it is no number.
    if (!json.is_string() || type.describeEnum == nullptr) {
        return IntegerOf<int>(json);
    }
    const EnumInfo& info = type.describeEnum();
    if (const std::optional<int> value = info.ValueOf(TextOf(json))) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("{} has no member \"{}\"", info.Name(), TextOf(json)));
}

LayerMask LayersOf(const Json& json) {
    Expect(json.is_array(), "a list of layer names");
    LayerMask mask;
    for (const Json& name : json) {
        mask.bits |= LayerMask::Of({TextOf(name)}).bits;
    }
    return mask;
}

// An asset that is written in place has its own text for a key.
std::string AssetKeyOf(const Json& json) {
    return json.is_object() ? json.dump() : json.is_null() ? std::string() : TextOf(json);
}

// Reads a value that has no fields inside it. Its errors do not yet say where they are.
void ReadLeaf(const Json& json, void* value, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Bool:
            Expect(json.is_boolean(), "true or false");
            As<bool>(value) = json.get<bool>();
            break;
        case FieldKind::Int32:
            As<std::int32_t>(value) = IntegerOf<std::int32_t>(json);
            break;
        case FieldKind::Int64:
            As<std::int64_t>(value) = IntegerOf<std::int64_t>(json);
            break;
        case FieldKind::Float:
            As<float>(value) = static_cast<float>(NumberOf(json));
            break;
        case FieldKind::Double:
            As<double>(value) = NumberOf(json);
            break;
        case FieldKind::Text:
            As<std::string>(value) = json.is_null() ? std::string() : TextOf(json);
            break;
        case FieldKind::Enum: {
            const int number = EnumOf(json, type);
            // The enum's own type is unknown here, so the int is copied in as bytes; this relies
            // on enumerations being stored as an int.
            std::memcpy(value, &number, sizeof(number));
            break;
        }
        case FieldKind::Date:
            As<DateTime>(value) = ExpectValue(ParseDateTime(TextOf(json)), "a date and time");
            break;
        case FieldKind::Vector2:
            ReadVector(json, As<Vec2>(value));
            break;
        case FieldKind::Vector3:
            ReadVector(json, As<Vec3>(value));
            break;
        case FieldKind::Vector4:
            ReadVector(json, As<Vec4>(value));
            break;
        case FieldKind::Colour:
            As<Color>(value) = ExpectValue(Color::Parse(TextOf(json)), "a colour such as \"#RRGGBB\"");
            break;
        case FieldKind::Layers:
            As<LayerMask>(value) = LayersOf(json);
            break;
        case FieldKind::Json:
            As<RawJson>(value).text = json.dump();
            break;
        case FieldKind::Asset:
            if (!type.loadAsset(value, AssetKeyOf(json))) {
                throw std::invalid_argument(fmt::format("there is no \"{}\"", AssetKeyOf(json)));
            }
            break;
        default:
            // Reached by a link given as anything but null or a text, and by a link given as a
            // text when no onLink was set.
            throw std::invalid_argument("this value cannot be read here");
    }
}

void ReadSequence(const Json& json, void* value, const FieldType& type, const std::string& where,
                  const JsonReadOptions& options) {
    if (!json.is_array() && !json.is_null()) {
        throw ContentError(where + ": expected a list");
    }
    // A null has size 0, so it empties the container as [] does. The size is set before the loop
    // because the elements must exist before they are read into.
    type.reset(value, json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        ReadJsonValue(json[i], type.at(value, i), type.element(), fmt::format("{}[{}]", where, i), options);
    }
}

// Through its shortest text, so that 0.1f is written as 0.1.
Json FloatJson(float value) {
    // Widening 0.1f directly would store the double 0.10000000149011612, and dump would print all
    // of that.
    return ParseDouble(fmt::format("{}", value)).value_or(0);
}

template <class Vector>
Json VectorJson(const Vector& vector) {
    Json json = Json::array();
    for (int i = 0; i < Vector::length(); ++i) {
        json.push_back(FloatJson(vector[i]));
    }
    return json;
}

Json ColourJson(Color colour) {
    // Channels outside 0 to 1 are clamped so that each fits two hex digits; 0.5 gives 127.5, which
    // rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

Json LayersJson(LayerMask mask) {
    Json json = Json::array();
    for (int layer = 0; layer < 32; ++layer) {
        if (mask.Contains(layer)) {
            json.push_back(Layers::Name(layer));
        }
    }
    return json;
}

Json ToJson(void* value, const FieldType& type);

Json RecordJson(void* value, const FieldType& type) {
    FieldList fields;
    type.listFields(value, fields);
    Json json = Json::object();
    for (const Field& field : fields.All()) {
        json[std::string(field.jsonName)] = ToJson(field.value, *field.type);
    }
    return json;
}

Json SequenceJson(void* value, const FieldType& type) {
    Json json = Json::array();
    for (std::size_t i = 0; i < type.size(value); ++i) {
        json.push_back(ToJson(type.at(value, i), type.element()));
    }
    return json;
}

Json ToJson(void* value, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Bool:
            return As<bool>(value);
        case FieldKind::Int32:
        case FieldKind::Enum: {
            int number = 0;
            std::memcpy(&number, value, sizeof(number));
            return number;
        }
        case FieldKind::Int64:
            return As<std::int64_t>(value);
        case FieldKind::Float:
            return FloatJson(As<float>(value));
        case FieldKind::Double:
            return As<double>(value);
        case FieldKind::Text:
            return As<std::string>(value);
        case FieldKind::Date:
            return FormatDateTime(As<DateTime>(value));
        case FieldKind::Vector2:
            return VectorJson(As<Vec2>(value));
        case FieldKind::Vector3:
            return VectorJson(As<Vec3>(value));
        case FieldKind::Vector4:
            return VectorJson(As<Vec4>(value));
        case FieldKind::Colour:
            return ColourJson(As<Color>(value));
        case FieldKind::Layers:
            return LayersJson(As<LayerMask>(value));
        case FieldKind::Json:
            // Parsed again so that it joins the tree as structure and not as a quoted text;
            // malformed text throws here, with "a raw value" as its place.
            return ParseJson(As<RawJson>(value).text, "a raw value");
        case FieldKind::Record:
            return RecordJson(value, type);
        case FieldKind::List:
        case FieldKind::Array:
            return SequenceJson(value, type);
        case FieldKind::Optional:
        case FieldKind::Shared:
            // Null stands for empty, which ReadJsonValue turns back into a container reset to size
            // 0.
            return type.size(value) == 0 ? Json() : ToJson(type.at(value, 0), type.element());
        default:
            throw ContentError("a link or an asset cannot be written as JSON");
    }
}

}  // namespace

namespace {

// Builds the value as the text is read, and stops at the first value beyond the bounds, so that a text that breaks
// them costs no more than it has shown so far. The library's own way of hearing each value while it builds goes back
// over an object's parent each time that object ends, which a text of many small objects makes quadratic.
class BoundedBuilder {
public:
    // Only references are kept, so the root, the place and the options must outlive the builder.
    BoundedBuilder(Json& json, const std::string& where, const JsonReadOptions& options)
        : m_Root(json), m_Where(where), m_Options(options) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& value) {
        // Kept until the value that follows asks Place for its spot. A nested object may then
        // overwrite it, since its own spot has been found by that time.
        m_Key = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Leaves sax_parse as an exception, to be caught in ParseBoundedJson, so the bool that
        // sax_parse returns needs no test there.
        throw error;
    }

private:
    // Keeps the recursion of ReadJsonValue and dump shallow. Place compares it with the containers
    // already open, so a 129th container inside 128 others still opens, but nothing may stand
    // inside it.
    static constexpr std::size_t kDeepestNesting = 128;

    // Counts one value inside as many containers as are open, and answers where it goes: in the open array, under
    // the last key of the open object (the last of two same keys wins), or at the root.
    Json& Place() {
        const std::size_t depth = m_Open.size();
        if (depth > kDeepestNesting) {
            throw ContentError(m_Where + ": nested too deeply");
        }
        // Depth 1 is a direct element of the outermost value. Its count restarts here and the next
        // test counts the element itself, so in [[1, 2], 3] the inner list comes to 3 values and
        // the last number to 1, with 2 elements in all.
        if (depth == 1) {
            m_HeldByElement = 0;
            if (++m_Elements > m_Options.mostElements) {
                throw ContentError(fmt::format("{}: more than {} elements", m_Where, m_Options.mostElements));
            }
        }
        if (depth >= 1 && ++m_HeldByElement > m_Options.mostValuesEach) {
            throw ContentError(
                fmt::format("{}: an element holds more than {} values", m_Where, m_Options.mostValuesEach));
        }
        if (depth == 0) {
            return m_Root;
        }
        Json& container = *m_Open.back();
        if (container.is_array()) {
            container.push_back(nullptr);
            return container.back();
        }
        return container[m_Key];
    }
    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }
    bool Open(Json empty) {
        // Found before the push below, so that the new container is counted and placed in its
        // parent and not in itself.
        Json& container = Place();
        container = std::move(empty);
        m_Open.push_back(&container);
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json& m_Root;
    const std::string& m_Where;
    const JsonReadOptions& m_Options;
    // The containers that are open, innermost last. An array's elements do not move while it is open, since only its
    // last element can be open.
    std::vector<Json*> m_Open;
    std::string m_Key;
    std::size_t m_Elements = 0;
    std::size_t m_HeldByElement = 0;
};

Json ParseBoundedJson(std::string_view text, const std::string& where, const JsonReadOptions& options) {
    constexpr bool kStrict = true;
    constexpr bool kIgnoresComments = true;
    Json json;
    BoundedBuilder builder(json, where, options);
    try {
        // Strict means that text after the end of the value is an error. A ContentError from Place
        // is no Json::exception, so it passes the catch below with its message unchanged.
        Json::sax_parse(text, &builder, Json::input_format_t::json, kStrict, kIgnoresComments);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
    return json;
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& where) {
    // Default options set both counts to the largest size_t, which leaves the nesting depth as the
    // only bound in effect.
    return ParseBoundedJson(text, where, {});
}

void ReadJsonValue(const Json& json, void* value, const FieldType& type, const std::string& where,
                   const JsonReadOptions& options) {
    if (type.kind == FieldKind::Record) {
        FieldList fields;
        type.listFields(value, fields);
        ReadJsonFields(json, fields, where, options);
    } else if (type.kind == FieldKind::List || type.kind == FieldKind::Array) {
        ReadSequence(json, value, type, where, options);
    } else if (type.kind == FieldKind::Optional || type.kind == FieldKind::Shared) {
        // Optional and shared_ptr act as containers of none or one: null empties them, and
        // anything else makes one element to read into.
        type.reset(value, json.is_null() ? 0 : 1);
        if (!json.is_null()) {
            ReadJsonValue(json, type.at(value, 0), type.element(), where, options);
        }
    } else if (type.kind == FieldKind::Link && json.is_null()) {
        type.setLink(value, nullptr);
    } else if (type.kind == FieldKind::Link && json.is_string() && options.onLink) {
        options.onLink(value, type, TextOf(json), where);
    } else {
        // Only leaves are read inside the try. Errors from nested values already carry their
        // place, and catching them here would put a second one in front. std::system_error has to
        // be caught first because it is a std::exception too.
        try {
            ReadLeaf(json, value, type);
        } catch (const std::system_error&) {
            // An asset that the field names could not be read now: that is no fault of this text.
            throw;
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", where, error.what()));
        }
    }
}

void ReadJsonFields(const Json& json, const FieldList& fields, const std::string& where,
                    const JsonReadOptions& options) {
    if (!json.is_object()) {
        throw ContentError(where + ": expected an object");
    }
    // Goes through the members of the text and not the fields, which is why a field that the text
    // lacks keeps its value. Places grow on the way down: "hero" becomes "hero.items" and then
    // "hero.items[2]".
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (const Field* field = fields.FindByJsonName(member.key())) {
            ReadJsonValue(member.value(), field->value, *field->type, where + "." + member.key(), options);
        } else if (!options.ignoreUnknown) {
            throw ContentError(fmt::format("{}: unknown field \"{}\"", where, member.key()));
        }
    }
}

void ReadJsonText(std::string_view text, void* value, const FieldType& type, const std::string& where,
                  const JsonReadOptions& options) {
    // The whole text is parsed before value is touched, so malformed text or a broken bound
    // changes nothing in it.
    ReadJsonValue(ParseBoundedJson(text, where, options), value, type, where, options);
}

std::string WriteJsonText(const void* value, const FieldType& type, JsonStyle style) {
    // Listing fields needs a writable record, though nothing is written to it here.
    const Json json = ToJson(const_cast<void*>(value), type);
    // An indent of -1 puts everything on one line. The replace handler writes U+FFFD for bytes
    // that are not UTF-8, where the default would throw.
    return json.dump(style == JsonStyle::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace marlune
