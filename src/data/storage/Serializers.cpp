#include "data/storage/Serializers.h"

#include <fmt/format.h>

#include "core/log/FileHelper.h"
#include "data/storage/Nrbf.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

std::string NameForLog(const FieldType& type) {
    if (type.kind == FieldKind::List) {
        return fmt::format("List<{}>", NameForLog(type.element()));
    }
    return std::string(type.recordName);
}

std::string FileName(const std::string& path, std::string_view extension) {
    return std::string(path).append(extension);
}

// What the bytes cannot be is damage. A file that a record names and that could not be read now says nothing of them:
// it goes on to the caller, and the file is not taken for missing.
template <class Parse>
std::shared_ptr<void> ParseOrLog(const StoredType& type, const std::string& file, Parse parse) {
    try {
        std::shared_ptr<void> object = type.make();
        parse(object.get());
        if (const std::optional<std::string> fault = type.FindDamage(object.get())) {
            LogDamagedFile(file, *fault);
            return nullptr;
        }
        return object;
    } catch (const UnreadableFile&) {
        throw;
    } catch (const std::exception& error) {
        LogDamagedFile(file, error.what());
        return nullptr;
    }
}

}  // namespace

std::string JoinPath(std::string_view dirPath, std::string_view fileName) {
    return fmt::format("{}/{}", dirPath, fileName);
}

std::shared_ptr<void> JsonSerializaed::LoadObject(const StoredType& type, const std::string& path, bool isResPath) {
    const std::string file = FileName(path, extension);
    const std::optional<std::string> text =
        isResPath ? Resources::Read(path, extension) : FileHelper::ReadFile(file, kMaxStoreFileSize);
    if (!text) {
        return nullptr;
    }
    Console::Log("[JsonSerializaed Load][TYPE]:" + NameForLog(type.fields));
    Console::Log("[File]:" + file);
    Console::Log("[FileContent]:" + *text);

    // In the package an unknown member is a typing mistake. A copy on disk may come from another version of the game.
    const JsonReadOptions options{.ignoreUnknown = !isResPath};
    return ParseOrLog(type, file, [&](void* object) { ReadJsonText(*text, object, type.fields, file, options); });
}

void JsonSerializaed::SaveObject(const void* object, const FieldType& type, const std::string& path) {
    const std::string file = FileName(path, extension);
    Console::Log("[JsonSerializaed Save][TYPE]:" + NameForLog(type));
    Console::Log("[File]:" + file);
    Guarded("saving " + file, [&] { FileHelper::WriteFile(WriteJsonText(object, type, JsonStyle::Indented), file); });
}

std::shared_ptr<void> NormalSerializaed::LoadObject(const StoredType& type, const std::string& path, bool isResPath) {
    const std::string file = FileName(path, extension);
    Console::Log(fmt::format("[NormalSerializaed] Load<{}> {}", NameForLog(type.fields), file));
    const std::optional<std::string> bytes =
        isResPath ? Resources::Read(path, extension) : ReadIntactFile(file, kMaxStoreFileSize);
    if (!bytes) {
        return nullptr;
    }
    return ParseOrLog(type, file, [&](void* object) { ReadNrbfMessage(*bytes, object, type.fields); });
}

void NormalSerializaed::SaveObject(const void* object, const FieldType& type, const std::string& path) {
    const std::string file = FileName(path, extension);
    Console::Log(fmt::format("[NormalSerializaed] Save<{}> {}", NameForLog(type), file));
    Guarded("saving " + file, [&] { WriteFile(file, WriteNrbfMessage(object, type)); });
}

}  // namespace marlune
