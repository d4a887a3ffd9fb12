#include "net/wire/Codec.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"

namespace marlune::wire {
namespace {

RecordList ReadList(const Fields& fields, NetReader& reader) {
    const int count = reader.getInt();
    if (count < 0 || count > reader.BytesLeft() / kCountSize) {
        throw std::runtime_error("A list cannot have " + std::to_string(count) + " records");
    }
    RecordList records;
    for (int index = 0; index < count; ++index) {
        // When the body ends before the record's size, no record is open, and there is none to end.
        const bool opens = reader.BytesLeft() >= kCountSize;
        reader.recordBegin();
        records.push_back(ReadReply(fields, reader));
        if (opens) {
            reader.recordEnd();
        }
    }
    return records;
}

ActionValue ReadValue(const Field& field, NetReader& reader) {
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
            return reader.readString();
        case Type::List:
            return ReadList(field.record, reader);
    }
    return {};
}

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
    if (std::ranges::count(text, '&') >= kMostPairs) {
        throw std::invalid_argument("The request has too many pairs");
    }
    ActionParam pairs;
    for (const std::string& pair : Split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("The request has a key without a value");
        }
        pairs.Set(pair.substr(0, equals), Unescaped(pair.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace

void WriteRequest(const Fields& fields, const ActionParam& values, NetWriter& writer) {
    for (const Field& field : fields) {
        if (field.type == Type::Int32) {
            writer.writeInt32(field.key, values.Get<int>(field.senderKey));
        } else {
            writer.writeString(field.key, values.Get<std::optional<std::string>>(field.senderKey));
        }
    }
}

ActionResult ReadReply(const Fields& fields, NetReader& reader) {
    ActionResult result;
    for (const Field& field : fields) {
        result.Set(field.key, ReadValue(field, reader));
    }
    return result;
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
    const std::string signedText = Unescaped(payload.substr(kPrefix.size()));
    const std::size_t signAt = signedText.rfind(kSignKey);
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
    return Sized(packed.append(body));
}

}  // namespace marlune::wire
