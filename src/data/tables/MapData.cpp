/*
 * Gives access to the map scenes' settings through one table keyed by MapId. Get returns settings
 * that cannot be changed, while Read returns a record that can be edited and passed to Save.
 */
#include "data/tables/MapData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void MapBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, MapId, NowSceneName, Camera_z_min, Camera_z_max, CameraForce, Canvas_scale, EffectShow, Mul,
                   FishLeft, FishRight, FishMinForce, FishMaxForce, NextScene, TopScene, NextLoad, TopLoad, Canvas_x1,
                   Canvas_y1, Canvas_x2, Canvas_y2, Gate_x1, Gate_y1, Gate_x2, Gate_y2);
}

MapData::MapData(DataSource source) : m_MapBaseInfos(source, DataPath::SCENE_MAP_INFO_JSON, &MapBaseInfo::MapId) {}

std::shared_ptr<const MapBaseInfo> MapData::GetMapBaseInfo(int mapId) {
    return m_MapBaseInfos.Get(mapId);
}

std::shared_ptr<MapBaseInfo> MapData::ReadMapInfo(int mapId) const {
    return m_MapBaseInfos.Read(mapId);
}

// Takes the key from the record, so MapId must be set before the call; a new record's is 0.
void MapData::SaveMapInfo(const MapBaseInfo& record) const {
    m_MapBaseInfos.Save(record, record.MapId);
}

}  // namespace marlune
