// Fills a level's water with two schools of small fish. They keep to no swim range: the scene's walls hold them in.
#pragma once

#include <map>

#include "core/SingletonComponent.h"
#include "fishworld/behaviour/SmallFish.h"

namespace marlune {

class SmallFishManager : public SingletonComponent<SmallFishManager> {
public:
    void OnInit(int levelId);
    void ListFields(FieldList& fields) override;

protected:
    void OnFrame() override;

private:
    void LoadALlSmallFish();
    void LoadSchool(int smallFishId, int count);
    static Vec3 RandomPosOnBorderRange();
    static SceneObject& CreateSmallFishObject(int smallFishId, SceneObject& parent, Vec3 brithPos);

    // Shared between the species.
    int SpawnMaxNum = 50;
    std::map<int, std::vector<Ref<Boid>>> AllSmallFish_Dic;
    std::map<int, std::shared_ptr<const SmallFishInfo>> AllSmallFishInfo_Dic;
    std::map<int, std::vector<BoidData>> AllBoidData_Dic;
    std::vector<int> m_FishIDArray;
};

}  // namespace marlune
