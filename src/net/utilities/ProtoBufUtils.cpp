/*
 * Writes a message as plain bytes or, above the size limit, as a marked gzip stream. Reading tells
 * the two apart by their first bytes, so it needs no setting.
 */
#include "net/utilities/ProtoBufUtils.h"

#include <google/protobuf/message_lite.h>

#include "engine/resource/Files.h"

namespace marlune {
namespace {

// The length is given because the text begins with zeros, at the first of which it would otherwise
// end. Protocol Buffers fields count from 1, so no valid message begins with a zero byte and is
// mistaken for this.
constexpr std::string_view kCompressedStart{"\0\0\0\0\x1F\x8B", 6};
constexpr std::size_t kMarkerSize = 4;
constexpr std::size_t kSmallestCompressedSize = 14;

}  // namespace

Bytes ProtoBufUtils::SerializeAutoGZip(const ProtoMessage& obj, bool autoUseGzip) {
    const Bytes data = obj.SerializeAsString();
    // With the default limit, 10240 bytes stay plain and 10241 are compressed.
    const bool compress = autoUseGzip && CompressOutLength > 0 && std::ssize(data) > CompressOutLength;
    return compress ? Bytes(kMarkerSize, '\0') + wire::Gzip(data) : data;
}

bool ProtoBufUtils::IsCompressed(std::string_view data) {
    return data.size() >= kSmallestCompressedSize && data.starts_with(kCompressedStart);
}

void ProtoBufUtils::DeserializeAutoGZip(std::string_view data, ProtoMessage& obj) {
    try {
        if (!obj.ParseFromString(IsCompressed(data) ? wire::Gunzip(data.substr(kMarkerSize)) : Bytes(data))) {
            // Caught just below, so that a failed parse is nested in the same way as an exception
            // from Gunzip.
            throw std::invalid_argument("The data is malformed");
        }
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("ProtoBuf deserialize type:" + obj.GetTypeName() + " error"));
    }
}

void ProtoBufUtils::SerializeToFile(const ProtoMessage& obj, const std::filesystem::path& serializeFilePath) {
    WriteFile(serializeFilePath, SerializeAutoGZip(obj, false));
}

void ProtoBufUtils::DeserializeFromFile(const std::filesystem::path& serializeFilePath, ProtoMessage& obj) {
    const std::optional<Bytes> data = ReadIntactFile(serializeFilePath);
    if (!data) {
        throw std::runtime_error("Cannot read " + serializeFilePath.string());
    }
    DeserializeAutoGZip(*data, obj);
}

}  // namespace marlune
