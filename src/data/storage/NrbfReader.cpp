// Reading has two steps, because a reference may point ahead: the parser turns the bytes into a graph of objects that
// knows nothing of our types, and the binder copies that graph into the fields that were asked for.
#include <fmt/format.h>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "data/storage/Nrbf.h"
#include "data/storage/NrbfFormat.h"

namespace marlune {
namespace {

using namespace nrbf;

// Limits the recursion of both steps. The parser needs it for records nested in the bytes, the
// binder for chains of references, which the parser does not follow.
constexpr int kDeepestNesting = 32;

void Require(bool holds, const char* fault) {
    if (!holds) {
        throw NrbfError(fault);
    }
}

// Empty for a member or element that is a record of its own and not a bare primitive.
using ValueType = std::optional<PrimitiveType>;

// One for each byte of a crafted message, at worst: kept small, since they make up most of the reader's memory.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    PrimitiveType primitive{};
    std::int32_t objectId = 0;
    // The number's own bytes from the low end up, with zeros above them. Their meaning depends on
    // the primitive type beside them.
    std::uint64_t bits = 0;
};

// Names are views into the message, so its bytes must outlive the graph. Both vectors follow the
// order of the message: the value at an index belongs to the name at the same index.
struct ClassInfo {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<ValueType> memberTypes;
};

struct Object {
    enum class Kind { Class, Array, String };

    Kind kind;
    // Set for objects of a class only. Arrays and strings leave it null, which is how a class
    // reference to one of them is caught.
    const ClassInfo* info = nullptr;
    std::string_view text{};
    std::vector<Value> values{};
    // Set when the binder takes the object, so that a second use can be refused.
    bool isBound = false;
};

struct Graph {
    std::int32_t rootId = 0;
    // A deque, because objects keep pointers to these entries while more classes are added, and
    // growth at the end of a deque moves none of them.
    std::deque<ClassInfo> classes;
    // The parser holds a reference to an object while it adds others nested in it. That works
    // because a rehash of this map leaves its elements where they are.
    std::unordered_map<std::int32_t, Object> objects;

    Object& Find(std::int32_t id) {
        const auto found = objects.find(id);
        Require(found != objects.end(), "a reference to an object that is not there");
        return found->second;
    }
};

// Consumes the message from front to back and fills the graph. Each Take call removes what it
// returns from the remaining bytes, so the order of the calls is the layout of the format.
class Parser {
public:
    Parser(std::string_view bytes, Graph& graph) : m_Rest(bytes), m_Graph(graph) {}

    void ParseMessage() {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "no header");
        m_Graph.rootId = Take<std::int32_t>();
        SkipId();
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "an unknown version");
        // Objects that stand at the top level are found later by their ids, so the returned id is
        // not needed here.
        for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType()) {
            ParseObject(type, 0);
        }
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        // All reading passes through this check, so a cut-off message ends in NrbfError and never
        // in a read past the end.
        Require(count <= m_Rest.size(), "the message stops short");
        const std::string_view bytes = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return bytes;
    }

    template <class Number>
    Number Take() {
        Number number;
        // Copied and not cast, since a number may start at any byte of the message.
        std::memcpy(&number, TakeBytes(sizeof(number)).data(), sizeof(number));
        return number;
    }

    void SkipId() { Take<std::int32_t>(); }

    // Whatever is counted takes at least a byte each, so no count can ask for more memory than the file's size allows.
    std::size_t TakeCount() {
        const std::int32_t count = Take<std::int32_t>();
        Require(count >= 0 && static_cast<std::size_t>(count) <= m_Rest.size(), "an impossible count");
        return count;
    }

    // The length comes first, seven bits to a byte. For the bytes AC 02 the first gives 0x2C = 44
    // with more to follow, the second 2 << 7 = 256, so the text is 300 bytes long. A fifth byte
    // that still announces more is refused.
    std::string_view TakeText() {
        constexpr int kLongestLength = 5;
        std::uint64_t length = 0;
        for (int place = 0; place < kLongestLength; ++place) {
            const std::uint8_t byte = Take<std::uint8_t>();
            length |= static_cast<std::uint64_t>(byte & ~kMoreLength) << (place * kLengthBits);
            if ((byte & kMoreLength) == 0) {
                return TakeBytes(length);
            }
        }
        throw NrbfError("an impossible length");
    }

    // Libraries may stand before any record. Their names decide nothing here.
    RecordType TakeRecordType() {
        RecordType type = Take<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Take<RecordType>()) {
            SkipId();
            TakeText();
        }
        return type;
    }

    // Takes whatever follows a type code and tells how such a value will stand in the message.
    // Only a primitive has no record of its own. The rest is read just to get past it, because a
    // nested record states its own class or element type.
    ValueType TakeTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
                return Take<PrimitiveType>();
            case BinaryType::PrimitiveArray:
                Take<PrimitiveType>();
                return std::nullopt;
            case BinaryType::SystemClass:
                TakeText();
                return std::nullopt;
            case BinaryType::Class:
                TakeText();
                SkipId();
                return std::nullopt;
            case BinaryType::String:
            case BinaryType::StringArray:
                return std::nullopt;
        }
        throw NrbfError("an unknown member type");
    }

    const ClassInfo& TakeClassInfo(bool hasLibrary) {
        ClassInfo& info = m_Graph.classes.emplace_back();
        info.name = TakeText();
        const std::size_t count = TakeCount();
        for (std::size_t i = 0; i < count; ++i) {
            info.memberNames.push_back(TakeText());
        }
        // All type codes stand together ahead of the first detail. TakeBytes removes the whole
        // block once, before the loop starts, so the calls inside it read the details that follow.
        for (const char type : TakeBytes(count)) {
            info.memberTypes.push_back(TakeTypeDetails(static_cast<BinaryType>(type)));
        }
        if (hasLibrary) {
            SkipId();
        }
        return info;
    }

    // The object referred to must already be in the graph. It may itself have borrowed its class
    // from an earlier one, as the pointer is passed on.
    const ClassInfo& TakeEarlierClass() {
        const ClassInfo* info = m_Graph.Find(Take<std::int32_t>()).info;
        Require(info != nullptr, "an object of a class that was not described");
        return *info;
    }

    Object& AddObject(std::int32_t id, Object object) {
        const auto [added, isNew] = m_Graph.objects.emplace(id, std::move(object));
        Require(isNew, "two objects with one id");
        return added->second;
    }

    void ParseMembers(std::int32_t id, const ClassInfo& info, int depth) {
        // The object goes into the graph before its members are parsed, since a member of the same
        // class may refer back to it for the description while it is still incomplete.
        Object& object = AddObject(id, {Object::Kind::Class, &info});
        object.values.reserve(info.memberTypes.size());
        for (const ValueType& type : info.memberTypes) {
            object.values.push_back(ParseValue(type, depth));
        }
    }

    // The kinds of array record differ in their heads: a BinaryArray has its shape and rank before
    // the length and a full element type after it, a primitive array has only a primitive code
    // after the length, and a string array has nothing more.
    void ParseArray(std::int32_t id, RecordType type, int depth) {
        if (type == RecordType::BinaryArray) {
            Require(Take<std::uint8_t>() == kSingleArray && Take<std::int32_t>() == 1, "an array of several ranks");
        }
        const std::size_t length = TakeCount();
        // Stays empty for strings, which are records of their own.
        ValueType element;
        if (type != RecordType::ArraySingleString) {
            element = TakeTypeDetails(type == RecordType::BinaryArray ? Take<BinaryType>() : BinaryType::Primitive);
        }
        Object& array = AddObject(id, {Object::Kind::Array});
        // No more than there are bytes left, as TakeCount checks.
        array.values.reserve(length);
        for (std::size_t i = 0; i < length; ++i) {
            array.values.push_back(ParseValue(element, depth));
        }
    }

    // Parses one record whose type byte has been taken, along with everything nested in it, and
    // returns its id so that the enclosing value can refer to it. References and nulls are handled
    // in ParseValue, so at the top level they end in the throw.
    std::int32_t ParseObject(RecordType type, int depth) {
        Require(depth <= kDeepestNesting, "objects nested too deeply");
        const std::int32_t id = Take<std::int32_t>();
        switch (type) {
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                ParseMembers(id, TakeClassInfo(type == RecordType::ClassWithMembersAndTypes), depth);
                return id;
            case RecordType::ClassWithId:
                ParseMembers(id, TakeEarlierClass(), depth);
                return id;
            case RecordType::BinaryObjectString:
                AddObject(id, {Object::Kind::String, nullptr, TakeText()});
                return id;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleString:
                ParseArray(id, type, depth);
                return id;
            default:
                throw NrbfError("an unexpected record");
        }
    }

    // A bare primitive has no record type in front of it, so the declared type alone decides how
    // many bytes to take. Otherwise a null, a reference or a nested object follows, and the last
    // two both become an id.
    Value ParseValue(ValueType primitive, int depth) {
        if (primitive) {
            Value value{Value::Kind::Primitive, *primitive};
            // SizeOf throws for a code outside the table, and the sizes in the table are at most
            // 8, so the copy fits into the bits.
            const std::string_view bytes = TakeBytes(SizeOf(*primitive));
            std::memcpy(&value.bits, bytes.data(), bytes.size());
            return value;
        }
        const RecordType type = TakeRecordType();
        if (type == RecordType::ObjectNull) {
            return {};
        }
        const bool isReference = type == RecordType::MemberReference;
        return {.kind = Value::Kind::Object,
                .objectId = isReference ? Take<std::int32_t>() : ParseObject(type, depth + 1)};
    }

    std::string_view m_Rest;
    Graph& m_Graph;
};

// Walks the wanted type and the graph side by side, led by the type: it looks up what a field
// needs and leaves other objects and members of the message alone.
class Binder {
public:
    explicit Binder(Graph& graph) : m_Graph(graph) {}

    void BindRoot(void* target, const FieldType& type) {
        Bind({.kind = Value::Kind::Object, .objectId = m_Graph.rootId}, target, type, 0);
    }

private:
    // The writer never shares an object, and refusing to bind one twice rules out cycles and runaway copying.
    const Object& Claim(const Value& value, Object::Kind kind) {
        Require(value.kind == Value::Kind::Object, "a value where an object should be");
        Object& object = m_Graph.Find(value.objectId);
        Require(object.kind == kind, "an object of the wrong kind");
        Require(!std::exchange(object.isBound, true), "an object that is used twice");
        return object;
    }

    // The name must match in full, including the element type of a list, so a list of int is not
    // accepted for a list of int64.
    const Object& ClaimClass(const Value& value, const FieldType& type) {
        const Object& object = Claim(value, Object::Kind::Class);
        if (const std::string name = TypeName(type); object.info->name != name) {
            throw NrbfError("another class where there should be a " + name);
        }
        return object;
    }

    // Members are matched by name, so their order in the message does not matter and extra ones
    // are ignored. A missing one is an error and does not leave the field at its default.
    static const Value& MemberOf(const Object& object, std::string_view name) {
        const std::vector<std::string_view>& names = object.info->memberNames;
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) {
            throw NrbfError(fmt::format("{} lacks its member {}", object.info->name, name));
        }
        return object.values.at(found - names.begin());
    }

    static void BindPrimitive(const Value& value, void* target, PrimitiveType primitive) {
        // There is no conversion between number types: an Int32 in the message does not fill an
        // int64 field.
        Require(value.kind == Value::Kind::Primitive && value.primitive == primitive, "a number of the wrong type");
        // Boolean is compared with zero because a bool may hold only 0 or 1 in memory, while the
        // message could have any byte there.
        if (primitive == PrimitiveType::Boolean) {
            *static_cast<bool*>(target) = value.bits != 0;
        } else if (primitive == PrimitiveType::DateTime) {
            *static_cast<DateTime*>(target) = DecodeDate(value.bits);
        } else {
            std::memcpy(target, &value.bits, SizeOf(primitive));
        }
    }

    // The field list points into the target record, so binding a field writes straight to its
    // place there.
    void BindRecord(const Object& record, void* target, const FieldType& type, int depth) {
        FieldList fields;
        type.listFields(target, fields);
        for (const Field& field : fields.All()) {
            Bind(MemberOf(record, field.name), field.value, *field.type, depth + 1);
        }
    }

    void BindElements(const Object& array, std::size_t count, void* target, const FieldType& type, int depth) {
        // Checked before anything is made: a null takes one byte in the file, and the game walks its lists unguarded.
        const bool allowsNull = type.element().kind == FieldKind::Optional;
        // This is stricter than for a lone field: a null string field becomes empty, but a null in
        // a list of strings is refused.
        for (std::size_t i = 0; i < count; ++i) {
            Require(allowsNull || array.values[i].kind != Value::Kind::Null, "a gap in a list");
        }
        type.reset(target, count);
        for (std::size_t i = 0; i < count; ++i) {
            Bind(array.values[i], type.at(target, i), type.element(), depth + 1);
        }
    }

    // A list is an object whose items are in a separate array, and both are claimed.
    void BindList(const Object& list, void* target, const FieldType& type, int depth) {
        const Object& items = Claim(MemberOf(list, kListItems), Object::Kind::Array);
        std::int32_t size = 0;
        BindPrimitive(MemberOf(list, kListSize), &size, PrimitiveType::Int32);
        // The array may be longer than the list, as spare capacity is: with 4 items and a size of
        // 3, the first 3 are bound and the fourth is ignored.
        Require(size >= 0 && size <= std::ssize(items.values), "a list larger than its items");
        BindElements(items, size, target, type, depth);
    }

    // A string or list that cannot be null in memory takes null as empty.
    static void BindNull(void* target, const FieldType& type) {
        if (type.kind == FieldKind::Text) {
            static_cast<std::string*>(target)->clear();
            return;
        }
        // A type without a reset function has no empty state, so null is an error for it.
        Require(type.reset != nullptr, "null where a value should be");
        type.reset(target, 0);
    }

    // The order of the cases matters. Null comes first, so that the nullable case below it can
    // rely on having a value to hold.
    void Bind(const Value& value, void* target, const FieldType& type, int depth) {
        Require(depth <= kDeepestNesting, "objects nested too deeply");
        if (value.kind == Value::Kind::Null) {
            BindNull(target, type);
        } else if (const std::optional<PrimitiveType> primitive = PrimitiveOf(type)) {
            BindPrimitive(value, target, *primitive);
        } else if (IsNullable(type)) {
            // Makes the held value first and then binds into it. The depth stays the same, because
            // the wrapper is not an object in the message.
            type.reset(target, 1);
            Bind(value, type.at(target, 0), type.element(), depth);
        } else if (type.kind == FieldKind::Text) {
            *static_cast<std::string*>(target) = Claim(value, Object::Kind::String).text;
        } else if (type.kind == FieldKind::Array) {
            const Object& array = Claim(value, Object::Kind::Array);
            BindElements(array, array.values.size(), target, type, depth);
        } else if (type.kind == FieldKind::List) {
            BindList(ClaimClass(value, type), target, type, depth);
        } else if (type.kind == FieldKind::Enum) {
            BindPrimitive(MemberOf(ClaimClass(value, type), kEnumValue), target, PrimitiveType::Int32);
        } else {
            BindRecord(ClaimClass(value, type), target, type, depth);
        }
    }

    Graph& m_Graph;
};

}  // namespace

// Parsing ends before binding begins, so a message that fails to parse leaves the root untouched,
// while one that fails to bind may leave it partly filled. The graph views the bytes only during
// this call, and text is copied into the fields.
void ReadNrbfMessage(std::string_view bytes, void* root, const FieldType& type) {
    Graph graph;
    Parser(bytes, graph).ParseMessage();
    Binder(graph).BindRoot(root, type);
}

}  // namespace marlune
