/*
 * Hands out, saves and replaces the sound settings through one CachedRecord. The first Get reads
 * the file, or makes a record of defaults, and keeps it. Later calls share that object, so an edit
 * is seen by its other holders at once but reaches the file only through a save.
 */
#include "data/player/MacineConfigData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void MacineConfigInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, BgmVolume, EffectVolume, IsBgmMute, IsEffectMute);
}

std::shared_ptr<MacineConfigInfo> MacineConfigData::GetMacineConfigInfo() {
    return macineConfigInfo.Get([this] { return ReadMacineConfigInfo(); });
}

std::shared_ptr<MacineConfigInfo> MacineConfigData::ReadMacineConfigInfo() const {
    return macineConfigInfo.ReadFile();
}

void MacineConfigData::SaveMacineConfigInfo() {
    // The settings carry no version stamps to compare, so each save writes. With nothing held yet
    // it does nothing.
    macineConfigInfo.SaveAlways();
}

void MacineConfigData::UpdateMacineConfigInfo(std::shared_ptr<MacineConfigInfo> record) {
    // Whoever kept the former record still has that one, and a save no longer writes it.
    macineConfigInfo.Hold(std::move(record));
}

}  // namespace marlune
