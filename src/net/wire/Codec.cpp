/*
 * Follows a Fields table in order to move values to and from a reply's bytes, which carry no keys.
 * ReadReply starts ReadFields, ReadValue picks the type, and ReadList goes back into ReadFields
 * for a list's records; WriteReply and AppendValue recurse in the same way. A request travels as
 * text pairs instead: ParseRequest checks its signature and splits it, and ReadRequest then types
 * the pairs that the message's table names. PackReply puts the head before a finished body.
 */
#include "net/wire/Codec.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"

namespace marlune::wire {
namespace {

ActionResult ReadFields(const Fields& fields, NetReader& reader, bool isInRecord);

// A text or a list starts with its count.
int LeastWidth(Type type) {
    switch (type) {
        case Type::Int64:
        case Type::Double:
            return 8;
        case Type::Bool:
            return 1;
        default:
            return kCountSize;
    }
}

// A nested list adds only the width of its count, because it may be empty. A record of an Int32, a
// Double and a Text needs at least kCountSize + 8 + kCountSize bytes.
int LeastSize(const Fields& fields) {
    int size = 0;
    for (const Field& field : fields) {
        size += LeastWidth(field.type);
    }
    return size;
}

int RoomLeft(const NetReader& reader) {
    return reader.RecordEnd() - reader.Position();
}

// Only a whole record becomes a record: one that ends before its fields do is damage, since the rest of them would
// come out of the bytes that follow it, and it would cost a whole record for each few bytes of a hostile list.
void RequireRoom(const NetReader& reader, int width, const Field& field) {
    if (width < 0 || width > RoomLeft(reader)) {
        throw std::runtime_error(fmt::format("A record ends inside its field {}", field.key));
    }
}

RecordList ReadList(const Fields& fields, NetReader& reader) {
    const int count = reader.getInt();
    // Taken before recordBegin, after which RecordEnd speaks of the inner record.
    const int end = reader.RecordEnd();
    // Each record costs at least its own size and its smallest fields, so the bytes left cap the
    // count before the loop starts. With a kCountSize of 4 and records of one Int32, 80 bytes left
    // allow at most 10.
    if (count < 0 || count > RoomLeft(reader) / (kCountSize + LeastSize(fields))) {
        throw std::runtime_error("A list cannot have " + std::to_string(count) + " records");
    }
    RecordList records;
    for (int index = 0; index < count; ++index) {
        // The cap above assumes the smallest records, so longer ones may use up the bytes before
        // the count is reached.
        if (end - reader.Position() < kCountSize) {
            throw std::runtime_error(fmt::format("The list ends before its record {}", index + 1));
        }
        reader.recordBegin();
        if (reader.RecordEnd() > end) {
            throw std::runtime_error(fmt::format("The list's record {} reaches past the list", index + 1));
        }
        records.push_back(ReadFields(fields, reader, true));
        // Closes the record, so that the fields after the list are measured against the outer one
        // again.
        reader.recordEnd();
    }
    return records;
}

std::optional<std::string> ReadText(const Field& field, NetReader& reader, bool isInRecord) {
    if (!isInRecord) {
        return reader.readString();
    }
    // ReadValue has already made sure that the count itself fits; the length it gives is checked
    // before the text is taken.
    const int count = reader.getInt();
    RequireRoom(reader, count, field);
    return reader.getString(count);
}

ActionValue ReadValue(const Field& field, NetReader& reader, bool isInRecord) {
    if (isInRecord) {
        RequireRoom(reader, LeastWidth(field.type), field);
    }
    switch (field.type) {
        case Type::Int32:
            return reader.getInt();
        case Type::Int64:
            return reader.getLong();
        case Type::Float:
            return reader.getFloat();
        case Type::Double:
            return reader.getDouble();
        case Type::Bool:
            return reader.getByte() != 0;
        case Type::Text:
            return ReadText(field, reader, isInRecord);
        case Type::List:
            return ReadList(field.record, reader);
    }
    return {};
}

ActionResult ReadFields(const Fields& fields, NetReader& reader, bool isInRecord) {
    ActionResult result;
    for (const Field& field : fields) {
        result.Set(field.key, ReadValue(field, reader, isInRecord));
    }
    return result;
}

// A none still writes a zero of the field's full width, or the fields after it would shift.
template <class Number>
void AppendNumber(Bytes& body, const Field& field, const ActionValue& value) {
    Append(body, value.IsNone() ? Number{} : value.As<Number>(field.key));
}

void AppendValue(Bytes& body, const Field& field, const ActionValue& value) {
    switch (field.type) {
        case Type::Int32:
            return AppendNumber<int>(body, field, value);
        case Type::Int64:
            return AppendNumber<std::int64_t>(body, field, value);
        case Type::Float:
            return AppendNumber<float>(body, field, value);
        case Type::Double:
            return AppendNumber<double>(body, field, value);
        case Type::Bool:
            return AppendNumber<bool>(body, field, value);
        case Type::Text:
            body += Counted(value.As<std::string>(field.key));
            return;
        case Type::List:
            Append(body, static_cast<int>(value.As<RecordList>(field.key).size()));
            for (const ActionResult& record : value.As<RecordList>(field.key)) {
                // WriteReply checks the record's keys against the list's own table, so a stray key
                // inside a list throws too.
                body += Sized(WriteReply(field.record, record));
            }
    }
}

std::string Unescaped(std::string_view text) {
    std::optional<std::string> plain = UrlUnescape(text);
    if (!plain) {
        throw std::invalid_argument("The request has a broken escape");
    }
    return std::move(*plain);
}

int RequiredInt(const ActionParam& pairs, std::string_view key) {
    const std::optional<int> value = ParseInt(pairs.Get<std::string>(key));
    if (!value) {
        throw std::invalid_argument("The request has no number for " + std::string(key));
    }
    return *value;
}

ActionParam SplitPairs(std::string_view text) {
    constexpr int kMostPairs = 64;
    // Counting first bounds the work of Split: 63 ampersands make at most 64 pairs and pass, 64
    // throw.
    if (std::ranges::count(text, '&') >= kMostPairs) {
        throw std::invalid_argument("The request has too many pairs");
    }
    ActionParam pairs;
    for (const std::string& pair : Split(text, '&')) {
        // The first '=' divides, so "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("The request has a key without a value");
        }
        // Values are unescaped after the split, so an '&' or '=' still escaped inside one cannot
        // divide it. This is their second unescaping, after that of the whole text; keys get only
        // the first.
        pairs.Set(pair.substr(0, equals), Unescaped(pair.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace

void WriteRequest(const Fields& fields, const ActionParam& values, NetWriter& writer) {
    for (const Field& field : fields) {
        // The value is looked up by senderKey but sent under key; the two can differ in a field
        // made by TextFrom.
        if (field.type == Type::Int32) {
            writer.writeInt32(field.key, values.Get<int>(field.senderKey));
        } else {
            writer.writeString(field.key, values.Get<std::optional<std::string>>(field.senderKey));
        }
    }
}

ActionResult ReadReply(const Fields& fields, NetReader& reader) {
    return ReadFields(fields, reader, false);
}

Request ParseRequest(std::string_view payload) {
    constexpr std::string_view kPrefix = "d=";
    constexpr std::string_view kSignKey = "&sign=";
    if (payload.starts_with('?')) {
        payload.remove_prefix(1);
    }
    if (!payload.starts_with(kPrefix)) {
        throw std::invalid_argument("The request has no text");
    }
    // "d=MsgId%3D5%26actionId%3D7%26sign%3D..." becomes "MsgId=5&actionId=7&sign=...", and the
    // digest is taken over what stands before the last "&sign=".
    const std::string signedText = Unescaped(payload.substr(kPrefix.size()));
    const std::size_t signAt = signedText.rfind(kSignKey);
    // Without a signature signAt is npos, and substr then gives the whole text. The test for npos
    // comes first below, so no offset is built from it.
    const std::string text = signedText.substr(0, signAt);
    if (signAt == std::string::npos || signedText.substr(signAt + kSignKey.size()) != MD5Utils::Encrypt(text)) {
        throw std::invalid_argument("The request's signature is wrong");
    }
    const ActionParam pairs = SplitPairs(text);
    return {RequiredInt(pairs, "MsgId"), RequiredInt(pairs, "actionId"), pairs};
}

ActionParam ReadRequest(const Fields& fields, const ActionParam& pairs) {
    ActionParam values;
    for (const Field& field : fields) {
        values.Set(field.key, field.type == Type::Int32 ? RequiredInt(pairs, field.key) : pairs[field.key]);
    }
    return values;
}

Bytes WriteReply(const Fields& fields, const ActionResult& values) {
    // Checked before a byte is written: the loop below goes by the table and would drop an unknown
    // key in silence.
    for (const auto& [key, value] : values.ToArray()) {
        if (std::ranges::find(fields, key, &Field::key) == fields.end()) {
            throw std::invalid_argument("The reply has no field " + key);
        }
    }
    Bytes body;
    for (const Field& field : fields) {
        AppendValue(body, field, values[field.key]);
    }
    return body;
}

Bytes PackReply(const PackageHead& head, std::string_view body) {
    Bytes packed;
    Append(packed, head.StatusCode);
    Append(packed, head.MsgId);
    packed += Counted(head.Description);
    Append(packed, head.ActionId);
    packed += Counted(head.StrTime);
    // One size covers the head and the body together; the body is appended without a size of its
    // own.
    return Sized(packed.append(body));
}

}  // namespace marlune::wire
