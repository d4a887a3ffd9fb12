// Takes one received reply apart, field by field. A read past the end of the body or of the open record is logged
// and gives zero or none, so that a reply from an older server still decodes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reflect/JsonFields.h"
#include "net/HeadFormater.h"

namespace marlune {

class NetReader {
public:
    static Bytes Decompression(std::string_view bytes) { return wire::Gunzip(bytes); }
    // Local time, to the millisecond.
    static DateTime FromUnixTime(double seconds);

    explicit NetReader(std::shared_ptr<const IHeadFormater> formater) : _formater(std::move(formater)) {}

    // Parses the head and makes the rest the body. A failure is logged and leaves the reader without a head.
    bool pushNetStream(std::string_view buffer, NetworkType type, ResponseContentType contentType);
    void SetBuffer(Bytes bytes);
    const Bytes& Buffer() const { return _bytes; }
    int BytesLeft() const { return static_cast<int>(_bytes.size()) - streamPos; }
    int Position() const { return streamPos; }
    // Where the innermost open record ends by its size, which may be past the body; the body's end when none is open.
    int RecordEnd() const;

    // Without a head the status is a failure and the rest is zero or empty.
    int StatusCode() const { return _head.StatusCode; }
    bool Success() const { return _head.StatusCode == 0; }
    int ActionId() const { return _head.ActionId; }
    int RmId() const { return _head.MsgId; }
    const std::string& Description() const { return _head.Description; }
    const std::string& StrTime() const { return _head.StrTime; }

    int getInt();
    std::uint32_t getUInt();
    std::int16_t getShort();
    std::uint16_t getUShort();
    std::uint8_t getByte();
    std::int8_t getSByte();
    float getFloat();
    double getDouble();
    std::int64_t readInt64();
    std::int64_t getLong() { return readInt64(); }
    std::uint64_t getULong();
    DateTime getDateTime();
    std::optional<std::string> getString(int count);
    std::optional<Bytes> readBytes(int count);

    std::optional<std::string> readString() { return getString(getInt()); }
    std::optional<Bytes> readBytes() { return readBytes(getInt()); }
    // Big-endian.
    int ReverseInt();
    std::optional<std::string> ReadReverseString() { return getString(ReverseInt()); }
    // Is not counted against the open record. Throws at the body's end.
    std::uint8_t getRecordNumber();

    // Whether the record has any content. Throws for a size that does not even cover itself.
    bool recordBegin();
    // Moves to the record's end, however much of it was read.
    void recordEnd();

    // The "Data" of a reply in the JSON form.
    template <class T>
    T readValue() const {
        T value{};
        ReadJson(Data.text, value, "a reply", {.ignoreUnknown = true});
        return value;
    }

private:
    struct RECORDINFO {
        int start = 0;
        int RecordSize = 0;
    };

    // Logs the error line, then `suffix`, and gives none when the bytes are not in the body or not in the open record.
    std::optional<std::string_view> Take(int count, std::string_view lengthError, std::string_view recordError,
                                         std::string_view suffix = {});
    template <class Number>
    Number TakeNumber(std::string_view lengthError, std::string_view recordError, std::string_view suffix = {});

    std::shared_ptr<const IHeadFormater> _formater;
    PackageHead _head{.StatusCode = wire::kStatusFailed};
    Bytes _bytes;
    int streamPos = 0;
    std::vector<RECORDINFO> RecordStack;
    RawJson Data;
};

}  // namespace marlune
