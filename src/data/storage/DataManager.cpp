#include "data/storage/DataManager.h"

#include <fmt/format.h>

#include "data/storage/DataPath.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

std::string PathOf(std::string_view filePath, std::string_view fileName, bool isResPath) {
    return JoinPath(DataPath::GetDataPath(filePath, !isResPath), fileName);
}

}  // namespace

std::shared_ptr<void> DataManager::LoadObject(const StoredType& type, std::string_view filePath,
                                              std::string_view fileName, Format serType, DataSource source) {
    std::shared_ptr<void> object;
    if (source == DataSource::PersistentFirst) {
        object = LoadFrom(type, filePath, fileName, serType, false);
    }
    if (!object) {
        object = LoadFrom(type, filePath, fileName, serType, true);
    }
    if (!object) {
        Console::Error(fmt::format("DataManager LoadData filePath:{0}  fileName:{1} failled", filePath, fileName));
    }
    return object;
}

std::shared_ptr<void> DataManager::LoadFrom(const StoredType& type, std::string_view filePath,
                                            std::string_view fileName, Format serType, bool isResPath) {
    switch (serType) {
        case Format::Json:
            return JsonSerializaed::LoadObject(type, PathOf(filePath, fileName, isResPath), isResPath);
        case Format::Normal:
            return NormalSerializaed::LoadObject(type, PathOf(filePath, fileName, isResPath), isResPath);
    }
    return nullptr;
}

void DataManager::SaveObject(const void* object, const FieldType& type, std::string_view filePath,
                             std::string_view fileName, Format serType, bool isResPath) {
    if (serType == Format::Json) {
        JsonSerializaed::SaveObject(object, type, PathOf(filePath, fileName, isResPath));
    } else if (serType == Format::Normal) {
        NormalSerializaed::SaveObject(object, type, PathOf(filePath, fileName, isResPath));
    }
}

}  // namespace marlune
