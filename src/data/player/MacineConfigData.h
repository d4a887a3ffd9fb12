// The store of this device's sound settings.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct MacineConfigInfo {
    // Also names the cache file, so changing it would leave settings that are already stored
    // unread.
    static constexpr std::string_view kTypeName = "MacineConfigInfo";

    // These defaults are what the player gets when no stored record can be read.
    float BgmVolume = 1;
    float EffectVolume = 1;
    bool IsBgmMute = false;
    bool IsEffectMute = false;

    void ListFields(FieldList& fields);
};

class MacineConfigData {
public:
    std::shared_ptr<MacineConfigInfo> GetMacineConfigInfo();
    // Goes to the file each time and leaves the held record alone, so unsaved edits are missing
    // from its answer.
    std::shared_ptr<MacineConfigInfo> ReadMacineConfigInfo() const;
    void SaveMacineConfigInfo();
    void UpdateMacineConfigInfo(std::shared_ptr<MacineConfigInfo> record);

private:
    CachedRecord<MacineConfigInfo> macineConfigInfo;
};

}  // namespace marlune
