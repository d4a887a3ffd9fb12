#include "data/storage/DataPath.h"

#include "engine/device/Device.h"

namespace marlune {

std::string DataPath::GetDataPath(std::string_view filePath, bool isDefault) {
    return isDefault ? (Device::PersistentFolder() / filePath).string() : std::string(filePath);
}

}  // namespace marlune
