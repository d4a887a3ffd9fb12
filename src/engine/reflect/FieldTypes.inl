// Works out the FieldType of each C++ type that a field may have.

namespace marlune {
namespace field_types {

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
constexpr FieldType Plain(FieldKind kind) {
    return {.kind = kind, .assign = Assign<T>};
}

constexpr FieldType Describe(bool*) { return Plain<bool>(FieldKind::Bool); }
constexpr FieldType Describe(std::int32_t*) { return Plain<std::int32_t>(FieldKind::Int32); }
constexpr FieldType Describe(std::int64_t*) { return Plain<std::int64_t>(FieldKind::Int64); }
constexpr FieldType Describe(float*) { return Plain<float>(FieldKind::Float); }
constexpr FieldType Describe(double*) { return Plain<double>(FieldKind::Double); }
constexpr FieldType Describe(std::string*) { return Plain<std::string>(FieldKind::Text); }
constexpr FieldType Describe(DateTime*) { return Plain<DateTime>(FieldKind::Date); }
constexpr FieldType Describe(Vec2*) { return Plain<Vec2>(FieldKind::Vector2); }
constexpr FieldType Describe(Vec3*) { return Plain<Vec3>(FieldKind::Vector3); }
constexpr FieldType Describe(Vec4*) { return Plain<Vec4>(FieldKind::Vector4); }
constexpr FieldType Describe(Color*) { return Plain<Color>(FieldKind::Colour); }
constexpr FieldType Describe(LayerMask*) { return Plain<LayerMask>(FieldKind::Layers); }
constexpr FieldType Describe(RawJson*) { return Plain<RawJson>(FieldKind::Json); }

template <class T>
requires std::is_enum_v<T>
constexpr FieldType Describe(T*) {
    static_assert(sizeof(T) == sizeof(int));
    FieldType type = Plain<T>(FieldKind::Enum);
    if constexpr (requires { DescribeEnum(T{}); }) {
        type.describeEnum = []() -> const EnumInfo& { return DescribeEnum(T{}); };
    }
    return type;
}

template <class T>
requires requires(T& record, FieldList& fields) { record.ListFields(fields); }
constexpr FieldType Describe(T*) {
    FieldType type{.kind = FieldKind::Record};
    if constexpr (requires { T::kTypeName; }) {
        type.recordName = T::kTypeName;
    }
    type.listFields = [](void* record, FieldList& fields) { static_cast<T*>(record)->ListFields(fields); };
    return type;
}

template <class Container>
constexpr FieldType Sequence(FieldKind kind) {
    FieldType type{.kind = kind, .element = FieldTypeOf<typename Container::value_type>};
    type.size = [](const void* list) { return static_cast<const Container*>(list)->size(); };
    type.reset = [](void* list, std::size_t size) { *static_cast<Container*>(list) = Container(size); };
    type.at = [](void* list, std::size_t index) -> void* { return &static_cast<Container*>(list)->at(index); };
    return type;
}

template <class T>
constexpr FieldType Describe(std::vector<T>*) {
    return Sequence<std::vector<T>>(FieldKind::List);
}

template <class T>
constexpr FieldType Describe(Array<T>*) {
    return Sequence<Array<T>>(FieldKind::Array);
}

template <class Holder, class T>
constexpr FieldType Nullable(FieldKind kind) {
    FieldType type{.kind = kind, .element = FieldTypeOf<T>};
    type.size = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    type.at = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); };
    return type;
}

template <class T>
constexpr FieldType Describe(std::optional<T>*) {
    FieldType type = Nullable<std::optional<T>, T>(FieldKind::Optional);
    type.reset = [](void* holder, std::size_t size) {
        auto& optional = *static_cast<std::optional<T>*>(holder);
        optional.reset();
        if (size > 0) {
            optional.emplace();
        }
    };
    return type;
}

template <class T>
constexpr FieldType Describe(std::shared_ptr<T>*) {
    static_assert(sizeof(T) > 0, "include the type's header before listing the field");
    using Holder = std::shared_ptr<T>;
    if constexpr (requires(const std::string& key) { Holder(T::Load(key)); }) {
        FieldType type = Plain<Holder>(FieldKind::Asset);
        type.loadAsset = [](void* asset, const std::string& key) {
            Holder& holder = *static_cast<Holder*>(asset);
            holder = key.empty() ? Holder() : Holder(T::Load(key));
            return key.empty() || holder != nullptr;
        };
        return type;
    } else {
        FieldType type = Nullable<Holder, T>(FieldKind::Shared);
        type.assign = Assign<Holder>;
        type.reset = [](void* holder, std::size_t size) {
            *static_cast<Holder*>(holder) = size > 0 ? std::make_shared<T>() : nullptr;
        };
        return type;
    }
}

template <class T>
constexpr FieldType Describe(Ref<T>*) {
    FieldType type = Plain<Ref<T>>(FieldKind::Link);
    type.getLink = [](const void* link) -> Tracked* { return static_cast<const Ref<T>*>(link)->Get(); };
    type.setLink = [](void* link, Tracked* target) {
        return static_cast<bool>(*static_cast<Ref<T>*>(link) = dynamic_cast<T*>(target));
    };
    return type;
}

}  // namespace field_types

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType type = field_types::Describe(static_cast<T*>(nullptr));
    return type;
}

}  // namespace marlune
