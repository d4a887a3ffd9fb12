/*
 * Puts up to two schools of different species into the water and runs their flock pass in each
 * frame. OnInit draws the species, and LoadSchool fetches the tuning, spawns the fish and picks
 * the leaders. Three maps keyed by species id hold the fish, the tuning and the pass's working
 * data, and OnFrame relies on each school having its tuning there.
 */
#include "fishworld/behaviour/SmallFishManager.h"

#include "core/resource/ObjectPool.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Random.h"
#include "fishworld/behaviour/BorderRange.h"

namespace marlune {
namespace {

// One species comes from each half of the eight.
constexpr int kSpeciesInEachHalf = 4;
constexpr int kFishForEachLeader = 10;
constexpr Vec3 kSpawnMin{-100, 10, 80};
constexpr Vec3 kSpawnMax{70, 15, 130};

}  // namespace

void SmallFishManager::OnInit(int) {
    AllSmallFish_Dic.clear();
    AllSmallFishInfo_Dic.clear();
    AllBoidData_Dic.clear();
    // Gives one id from 1 to 4 and one from 5 to 8, so the two schools never share a map entry.
    m_FishIDArray = {1 + Random::Range(0, kSpeciesInEachHalf),
                     1 + kSpeciesInEachHalf + Random::Range(0, kSpeciesInEachHalf)};
    LoadALlSmallFish();
}

void SmallFishManager::ListFields(FieldList& fields) {
    fields.Add("SpawnMaxNum", SpawnMaxNum);
}

void SmallFishManager::OnFrame() {
    for (const auto& [id, school] : AllSmallFish_Dic) {
        const SmallFishInfo& tuning = *AllSmallFishInfo_Dic.at(id);
        Boid::RunFlockPass(school, AllBoidData_Dic[id], tuning.perceptionRadius, tuning.avoidanceRadius);
    }
}

void SmallFishManager::LoadALlSmallFish() {
    const int species = static_cast<int>(m_FishIDArray.size());
    for (const int id : m_FishIDArray) {
        // With a SpawnMaxNum of 40 the two species each draw from a range of 10 to 20. Integer
        // division can bring the count to zero, as a SpawnMaxNum of 1 does, and then the species
        // gets no school.
        if (const int count = Random::Range(SpawnMaxNum / 2 / species, SpawnMaxNum / species); count > 0) {
            LoadSchool(id, count);
        }
    }
}

void SmallFishManager::LoadSchool(int smallFishId, int count) {
    const auto tuning = ModelDataRoot::Instance().GetFishData().GetSmallFishInfo(smallFishId);
    // Checked before the maps are touched, so a missing species leaves no half-entered school.
    if (!tuning) {
        throw std::out_of_range("there is no small fish " + std::to_string(smallFishId));
    }
    AllSmallFishInfo_Dic[smallFishId] = tuning;
    SceneObject& school = SceneObject::Create("SFList_" + std::to_string(smallFishId), Object());
    Ref<SceneObject> leader;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = CreateSmallFishObject(smallFishId, school, RandomPosOnBorderRange());
        // Fish 0, 10, 20 and so on lead, and those after each follow it: 25 fish make groups of
        // 10, 10 and 5.
        const bool leads = i % kFishForEachLeader == 0;
        SmallFish& fish = object.AddComponent<SmallFish>();
        fish.Initialize(tuning, leads ? nullptr : leader);
        leader = leads ? object : leader;
        AllSmallFish_Dic[smallFishId].emplace_back(fish);
    }
    // One slot for each fish, as the pass takes both lists together.
    AllBoidData_Dic[smallFishId].assign(static_cast<std::size_t>(count), BoidData{});
}

Vec3 SmallFishManager::RandomPosOnBorderRange() {
    return RandomPointBetween(kSpawnMin, kSpawnMax);
}

SceneObject& SmallFishManager::CreateSmallFishObject(int smallFishId, SceneObject& parent, Vec3 brithPos) {
    const std::string id = std::to_string(smallFishId);
    SceneObject& object = *ObjectPool::Instance().GetGo("Prefabs/Model/SmallFish", "SmallFish_" + id);
    object.SetParent(parent, KeepPose::World);
    // Position and rotation must be set before SmallFish::Initialize, which caches the pose.
    object.SetPosition(brithPos);
    object.SetRotation(LookRotation(Random::InsideUnitSphere()));
    object.SetName(id);
    return object;
}

}  // namespace marlune
