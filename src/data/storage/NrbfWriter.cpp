/*
 * Writes a root value and all it holds as one message, in a single pass over a queue. The header
 * and the library come first, then the root, then the arrays and lists that earlier objects left
 * references to, and last the end mark. Writing an object may add more to the queue, so the loop
 * runs until it is empty. The queue holds bare pointers into the root, which must therefore stay
 * unchanged until the message is done. Each class is described once, at its first object.
 */
#include <cstring>
#include <deque>
#include <map>

#include "data/storage/Nrbf.h"
#include "data/storage/NrbfFormat.h"

namespace marlune {
namespace {

using namespace nrbf;

constexpr std::int32_t kRootId = 1;
// Libraries and objects draw on the same ids here, so objects other than the root begin at 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

// A member's type as a class record declares it.
struct MemberType {
    BinaryType binary;
    PrimitiveType primitive{};
    std::string className{};
};

struct Member {
    std::string_view name;
    MemberType type;
};

// Gives the type of an array by its elements. Enumerations count as classes, because each is
// written as an object. Lists of lists end in the throw, and so do lists of optional numbers,
// since only the unwrapped primitive is matched above.
MemberType ArrayTypeOf(const FieldType& element) {
    if (const std::optional<PrimitiveType> primitive = PrimitiveOf(element)) {
        return {BinaryType::PrimitiveArray, *primitive};
    }
    const FieldKind kind = HeldType(element).kind;
    if (kind == FieldKind::Text) {
        return {BinaryType::StringArray};
    }
    if (kind != FieldKind::Record && kind != FieldKind::Enum) {
        throw NrbfError("binary files cannot hold a list of lists");
    }
    return {BinaryType::Class, {}, TypeName(element) + "[]"};
}

// An optional or shared value is declared as what it holds, since null needs no type of its own.
// An optional number passes the primitive check and then fails in TypeName.
MemberType MemberTypeOf(const FieldType& type) {
    if (const std::optional<PrimitiveType> primitive = PrimitiveOf(type)) {
        return {BinaryType::Primitive, *primitive};
    }
    const FieldType& held = HeldType(type);
    switch (held.kind) {
        case FieldKind::Text:
            return {BinaryType::String};
        case FieldKind::Array:
            return ArrayTypeOf(held.element());
        case FieldKind::List:
            return {BinaryType::SystemClass, {}, TypeName(type)};
        default:
            return {BinaryType::Class, {}, TypeName(type)};
    }
}

// Records and enumerations are written where they stand. The format allows no array there, so arrays and lists leave
// a reference and follow later.
class Writer {
public:
    std::string WriteMessage(void* root, const FieldType& type) {
        Put(RecordType::SerializedStreamHeader);
        for (const std::int32_t number : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) {
            Put(number);
        }
        Put(RecordType::BinaryLibrary);
        Put(kLibraryId);
        PutText(kLibraryName);

        m_Waiting.push_back({kRootId, root, &type, type.kind});
        // The front is removed only after it has been written. Meanwhile WriteObject may append to
        // the deque, which leaves the reference to the front valid.
        for (; !m_Waiting.empty(); m_Waiting.pop_front()) {
            WriteObject(m_Waiting.front());
        }
        Put(RecordType::MessageEnd);
        // The buffer is moved out, so a Writer is good for one message.
        return std::move(m_Bytes);
    }

private:
    struct Object {
        std::int32_t id;
        void* value;
        const FieldType* type;
        // A vector is written twice over: as the list, and as the array of its items.
        FieldKind writtenAs;
    };

    template <class Number>
    void Put(Number number) {
        // The argument's type decides how many bytes go out: one for the format's enumerations,
        // four for an int32. A call with a wider type would shift everything after it.
        m_Bytes.append(reinterpret_cast<const char*>(&number), sizeof(number));
    }

    // Counts take four bytes in the format, where a size_t put directly could take eight.
    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // For 300 the loop writes the low byte of 300 | 0x80, which is AC, and shifts down to 2,
        // which then goes out without the top bit. An empty text is the single byte 0.
        for (; length >= kMoreLength; length >>= kLengthBits) {
            Put(static_cast<std::uint8_t>(length | kMoreLength));
        }
        Put(static_cast<std::uint8_t>(length));
        m_Bytes += text;
    }

    void PutTypeDetails(const MemberType& type) {
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) {
            Put(type.primitive);
        } else if (type.binary == BinaryType::SystemClass) {
            PutText(type.className);
        } else if (type.binary == BinaryType::Class) {
            PutText(type.className);
            Put(kLibraryId);
        }
    }

    // Later objects of a class point back at the first, which describes its members.
    void StartClass(std::int32_t id, const FieldType& type, const std::vector<Member>& members) {
        const std::string name = TypeName(type);
        // The class is registered before its members are written, so a nested record of the same
        // class already points back to the one around it. With a first object of id 1, a later one
        // of id 5 gets only the numbers 5 and 1 here. Its values then follow untyped, so all
        // records of a class must list the same fields in the same order.
        if (const auto [first, isFirst] = m_FirstOfClass.emplace(name, id); !isFirst) {
            Put(RecordType::ClassWithId);
            Put(id);
            Put(first->second);
            return;
        }
        const bool isSystemClass = type.kind == FieldKind::List;
        Put(isSystemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Put(id);
        PutText(name);
        PutCount(members.size());
        for (const Member& member : members) {
            PutText(member.name);
        }
        // The codes of all members go out before the details of any, as the reader expects, hence
        // two loops.
        for (const Member& member : members) {
            Put(member.type.binary);
        }
        for (const Member& member : members) {
            PutTypeDetails(member.type);
        }
        if (!isSystemClass) {
            Put(kLibraryId);
        }
    }

    void WriteObject(const Object& object) {
        switch (object.writtenAs) {
            case FieldKind::Record:
                return WriteRecord(object);
            case FieldKind::Enum:
                return WriteEnum(object);
            case FieldKind::List:
                return WriteList(object);
            case FieldKind::Array:
                return WriteArray(object);
            default:
                throw NrbfError("a value has a type that binary files cannot hold");
        }
    }

    void WriteRecord(const Object& record) {
        FieldList fields;
        record.type->listFields(record.value, fields);
        std::vector<Member> members;
        for (const Field& field : fields.All()) {
            members.push_back({field.name, MemberTypeOf(*field.type)});
        }
        StartClass(record.id, *record.type, members);
        // The values carry no names, so this order must be the one in which the members were
        // declared.
        for (const Field& field : fields.All()) {
            WriteValue(field.value, *field.type);
        }
    }

    // An enumeration is an object with a single Int32 member, so its value must be four bytes wide
    // in memory.
    void WriteEnum(const Object& object) {
        StartClass(object.id, *object.type, {{kEnumValue, {BinaryType::Primitive, PrimitiveType::Int32}}});
        m_Bytes.append(static_cast<const char*>(object.value), sizeof(std::int32_t));
    }

    // A root vector of 7 and 8 is written as list 1 with a reference to object 3, the size 2 and
    // the version 0. Array 3 follows from the queue with length 2 and the eight bytes of its
    // numbers.
    void WriteList(const Object& list) {
        const MemberType number{BinaryType::Primitive, PrimitiveType::Int32};
        StartClass(list.id, *list.type,
                   {{kListItems, ArrayTypeOf(list.type->element())}, {kListSize, number}, {kListVersion, number}});
        WriteReference(list.value, *list.type, FieldKind::Array);
        PutCount(list.type->size(list.value));
        Put(std::int32_t{0});
    }

    // Strings and primitives have short array records of their own. Records and enumerations need
    // the general one, which names the element class and its library after the length.
    void WriteArray(const Object& array) {
        const FieldType& element = array.type->element();
        const MemberType arrayType = ArrayTypeOf(element);
        const std::size_t length = array.type->size(array.value);
        if (arrayType.binary == BinaryType::Class) {
            constexpr std::int32_t kRank = 1;
            Put(RecordType::BinaryArray);
            Put(array.id);
            Put(kSingleArray);
            Put(kRank);
            PutCount(length);
            Put(BinaryType::Class);
            PutTypeDetails(MemberTypeOf(element));
        } else {
            const bool ofStrings = arrayType.binary == BinaryType::StringArray;
            Put(ofStrings ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive);
            Put(array.id);
            PutCount(length);
            PutTypeDetails(arrayType);
        }
        for (std::size_t i = 0; i < length; ++i) {
            WriteValue(array.type->at(array.value, i), element);
        }
    }

    // The id is given out now and the object is written later, so the reference stands ahead of
    // its target in the message.
    void WriteReference(void* value, const FieldType& type, FieldKind writtenAs) {
        m_Waiting.push_back({NextId(), value, &type, writtenAs});
        Put(RecordType::MemberReference);
        Put(m_Waiting.back().id);
    }

    void WriteValue(void* value, const FieldType& type) {
        // Dates are primitives too, so this case must come before the general one, which would
        // copy the value as it is in memory and not as ticks.
        if (type.kind == FieldKind::Date) {
            Put(EncodeDate(*static_cast<const DateTime*>(value)));
        } else if (const std::optional<PrimitiveType> primitive = PrimitiveOf(type)) {
            m_Bytes.append(static_cast<const char*>(value), SizeOf(*primitive));
        } else if (IsNullable(type) && type.size(value) == 0) {
            Put(RecordType::ObjectNull);
        } else if (IsNullable(type)) {
            // A held value is written as if it stood there itself. Two pointers to one object
            // therefore give two separate copies with different ids.
            WriteValue(type.at(value, 0), type.element());
        } else if (type.kind == FieldKind::Text) {
            Put(RecordType::BinaryObjectString);
            Put(NextId());
            PutText(*static_cast<const std::string*>(value));
        } else if (type.kind == FieldKind::List || type.kind == FieldKind::Array) {
            WriteReference(value, type, type.kind);
        } else {
            WriteObject({NextId(), value, &type, type.kind});
        }
    }

    std::int32_t NextId() { return ++m_LastId; }

    std::string m_Bytes;
    std::int32_t m_LastId = kLibraryId;
    std::deque<Object> m_Waiting;
    // From a class name to the id of the first object written with it.
    std::map<std::string, std::int32_t> m_FirstOfClass;
};

}  // namespace

std::string WriteNrbfMessage(const void* root, const FieldType& type) {
    // Listing fields needs a writable record, though nothing is written to it here.
    return Writer().WriteMessage(const_cast<void*>(root), type);
}

}  // namespace marlune
