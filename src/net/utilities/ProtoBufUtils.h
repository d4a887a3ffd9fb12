// Protocol Buffers messages as bytes and files. Large ones are compressed.
#pragma once

#include <filesystem>

#include "net/wire/Bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace marlune {

struct ProtoBufUtils {
    using ProtoMessage = google::protobuf::MessageLite;

    // The size above which serialized data is compressed; 0 switches that off.
    static inline int CompressOutLength = 10240;

    // Compressed data is four zero bytes and a gzip stream.
    static Bytes Serialize(const ProtoMessage& obj, bool autoUseGzip) { return SerializeAutoGZip(obj, autoUseGzip); }
    static bool IsCompressed(std::string_view data);
    // Throws, with the cause nested, when the data is not such a message.
    static void Deserialize(std::string_view data, ProtoMessage& obj) { DeserializeAutoGZip(data, obj); }

    static void SerializeToFile(const ProtoMessage& obj, const std::filesystem::path& serializeFilePath);
    static void DeserializeFromFile(const std::filesystem::path& serializeFilePath, ProtoMessage& obj);

    static Bytes ProtobufSerialize(const ProtoMessage& obj) { return SerializeAutoGZip(obj, true); }
    template <class T>
    static T ProtobufDeserialize(std::string_view data) {
        T obj;
        DeserializeAutoGZip(data, obj);
        return obj;
    }

private:
    static Bytes SerializeAutoGZip(const ProtoMessage& obj, bool autoUseGzip);
    static void DeserializeAutoGZip(std::string_view data, ProtoMessage& obj);
};

}  // namespace marlune
