// A record or a component lists its fields once, and that list serves JSON, binary files, prefab settings, clones and
// animation clips:
//
//     void Portal::ListFields(FieldList& fields) {
//         fields.Add("channel", m_Channel);
//         fields.Add("exit", m_Exit);  // a Ref: in a prefab, a path from this object ("Child/Sub", "../Other", ".")
//     }
//
// A field is a bool, int, int64, float, double, string, enum, DateTime, Vec2/3/4, Color, LayerMask or RawJson; a record
// (anything with ListFields); a Ref; a shared_ptr to an asset (anything with a static Load(key), set from its key); or
// a vector, Array, optional or shared_ptr of a field. Call Add in a .cpp file, where those types are complete.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Layers.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"

namespace marlune {

class FieldList;

// A vector that binary files store as a plain array and not as a growing list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

enum class FieldKind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    Text,
    Enum,
    Date,
    Vector2,
    Vector3,
    Vector4,
    Colour,
    Layers,
    Json,
    Record,
    List,
    Array,
    Optional,
    Shared,
    Link,
    Asset
};

// What a reader or writer needs to know about a field's type. Only the members for its kind are set.
struct FieldType {
    FieldKind kind;
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum, stored as an int. Null for one that was not declared with MARLUNE_ENUM.
    const EnumInfo& (*describeEnum)() = nullptr;

    // Record. The name is its `static constexpr std::string_view kTypeName`, if it has one.
    std::string_view recordName{};
    void (*listFields)(void* record, FieldList& fields) = nullptr;

    // List and Array; also Optional and Shared, which hold no element or one.
    const FieldType& (*element)() = nullptr;
    std::size_t (*size)(const void* container) = nullptr;
    void (*reset)(void* container, std::size_t size) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;

    // Link. Setting fails, and empties the link, when the target has another type.
    Tracked* (*getLink)(const void* link) = nullptr;
    bool (*setLink)(void* link, Tracked* target) = nullptr;

    // Asset. Answers false, or throws, when the key names none.
    bool (*loadAsset)(void* asset, const std::string& key) = nullptr;
};

struct Field {
    std::string_view name;
    std::string_view jsonName;
    void* value = nullptr;
    const FieldType* type = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

class FieldList {
public:
    // The JSON name is needed only where it differs from the name.
    template <class T>
    void Add(std::string_view name, T& value, std::string_view jsonName = {}) {
        Append({name, jsonName.empty() ? name : jsonName, &value, &FieldTypeOf<T>()});
    }

    const std::vector<Field>& All() const { return m_Fields; }
    const Field* FindByJsonName(std::string_view name) const;

private:
    void Append(const Field& field);

    std::vector<Field> m_Fields;
};

}  // namespace marlune

#include "engine/reflect/FieldTypes.inl"
