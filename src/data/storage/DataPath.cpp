#include "data/storage/DataPath.h"

#include "engine/device/Device.h"

namespace marlune {

std::string DataPath::GetDataPath(std::string_view filePath, bool isDefault) {
    return isDefault ? (Device::PersistentFolder() / filePath).string() : std::string(filePath);
}

bool DataPath::IsMissingCacheNotice(std::string_view logLine) {
    return logLine.starts_with(std::string("DataManager LoadData filePath:").append(USER_DATA_BYTES) + "  ");
}

}  // namespace marlune
