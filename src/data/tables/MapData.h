// The settings of each sea area's map scene. A map has its sea area's id.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

struct MapBaseInfo {
    static constexpr std::string_view kTypeName = "MapBaseInfo";

    int MapId = 0;
    std::string NowSceneName;
    float Camera_z_min = 0;
    float Camera_z_max = 0;
    float CameraForce = 0;
    float Canvas_scale = 0;
    float EffectShow = 0;
    float Mul = 0;
    float FishLeft = 0;
    float FishRight = 0;
    float FishMinForce = 0;
    float FishMaxForce = 0;
    std::string NextScene;
    std::string TopScene;
    bool NextLoad = false;
    bool TopLoad = false;
    // Two points of the line that the level buttons follow, then two of the gates' line.
    float Canvas_x1 = 0;
    float Canvas_y1 = 0;
    float Canvas_x2 = 0;
    float Canvas_y2 = 0;
    float Gate_x1 = 0;
    float Gate_y1 = 0;
    float Gate_x2 = 0;
    float Gate_y2 = 0;

    void ListFields(FieldList& fields);
};

class MapData {
public:
    explicit MapData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const MapBaseInfo> GetMapBaseInfo(int mapId);
    std::shared_ptr<MapBaseInfo> ReadMapInfo(int mapId) const;
    void SaveMapInfo(const MapBaseInfo& record) const;

private:
    RecordFiles<MapBaseInfo> m_MapBaseInfos;
};

}  // namespace marlune
