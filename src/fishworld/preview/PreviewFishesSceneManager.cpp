/*
 * Takes each kind of fish from the pool once at the start, gives it a component with a record and
 * a swim range, tunes it, and puts all the models back. Later calls take the same kinds out again
 * and rely on the component being there. fishList keeps the components after loading and is where
 * records are looked up, while fishDic lists models only until they are released. The parent, the
 * boundaries and the range manager must be set up before any fish is loaded.
 */
#include "fishworld/preview/PreviewFishesSceneManager.h"

#include <fmt/format.h>

#include "board/framework/SceneHelpers.h"
#include "core/log/QXDebug.h"
#include "data/player/UserFishInfo.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Strings.h"
#include "engine/physics/BoxCollider.h"
#include "fishworld/behaviour/FTFish.h"
#include "fishworld/preview/XmlTool.h"
#include "fishworld/tanks/FTFishInteractCtrl.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {
namespace {

// A request for tank 2 or 5 loads the background of tank 3; tank 1 loads its own.
constexpr int kTanksShownAsAnother[] = {2, 5};
constexpr int kTankShownInstead = 3;

std::shared_ptr<UserFishInfo> NewRecord(int fishId) {
    FishData& tables = ModelDataRoot::Instance().GetFishData();
    const auto kind = tables.GetFishBaseInfo(fishId);
    // The second lookup needs the rarity from the first, so a missing kind gives a null profile
    // too and one check covers both.
    const auto profile = kind ? tables.GetFingerlingBaseInfo(kind->RareRatioLevel) : nullptr;
    if (!profile) {
        // Nothing in LoadAllFish catches this, so the tables must know each id from 1 to
        // FishTotal.
        throw std::out_of_range(fmt::format("the tables have no fish {}", fishId));
    }
    auto record = std::make_shared<UserFishInfo>(*kind, *profile);
    record->FishID = fishId;
    return record;
}

void ApplyTuning(FTFish& fish, const FishTuning& tuning) {
    QXDebug::Log(fmt::format("{} {}", fish.m_UserFishInfo->SwimSpeed, tuning.speed));
    // Text that is not a number makes value() throw, which ends the loading. The line logged above
    // then shows the text at fault.
    fish.m_UserFishInfo->SwimSpeed = static_cast<float>(ParseDouble(tuning.speed).value());
    fish.Object().ChildAt(0).SetLocalScale(Vec3(static_cast<float>(ParseDouble(tuning.size).value())));
}

}  // namespace

float PreviewFishesSceneManager::WidthOf(const SceneObject& fish) {
    // The collider is only looked for, to warn about a model without one. The width itself is the
    // z scale of the size node.
    if (!fish.GetComponent<BoxCollider>()) {
        QXDebug::Warning(fish.Name() + " has no collider");
    }
    return fish.Child(kSizeNode).LocalScale().z;
}

SceneObject& PreviewFishesSceneManager::GetSingleFish(int fishId, SceneObject& parent, Vec3 position) {
    SceneObject& object = *TankModels::TakeFish(fishId, parent, position);
    object.SetName(std::to_string(fishId));
    return object;
}

Ref<SceneObject> PreviewFishesSceneManager::GetFishGo(const std::shared_ptr<UserFishInfo>& record) {
    const Ref<FTFish> fish = ShowOneFTFish(record);
    return fish ? Ref<SceneObject>(fish->Object()) : nullptr;
}

SceneObject& PreviewFishesSceneManager::SetFishInfo(int fishId) {
    SceneObject& object = GetSingleFish(fishId, *transform_FishParent, Vec3(0));
    // Expects the component that ShowOneFTFish added during loading; a kind that was left out
    // there does not get one.
    FTFish& fish = object.Require<FTFish>();
    const std::shared_ptr<BorderRange> range = TankModels::SwimRangeOf(*m_BoundaaryManager, *fish.m_UserFishInfo);
    // Without a range the fish is put where the parent is.
    object.SetPosition(range ? range->RandomPosOnBorderRange() : transform_FishParent->Position());
    // The component was added switched off, so the fish does not swim until it is wanted here.
    fish.SetEnabled(true);
    if (const Ref<FTFishInteractCtrl> drag = object.GetComponent<FTFishInteractCtrl>()) {
        drag->SetEnabled(true);
        fish.StartMovement();
    }
    if (const Ref<ControlObj> turner = object.GetComponent<ControlObj>()) {
        // Freezing a fish in the one-fish view adds this component, and a fish that is to swim
        // must not keep it.
        turner->Destroy();
    }
    return object;
}

// Gives the fish's own record, not a copy, so a change to it shows in the fish. Null if no listed
// fish has the id.
std::shared_ptr<UserFishInfo> PreviewFishesSceneManager::GetFishInfo(int fishId) const {
    for (const Ref<FTFish>& fish : fishList) {
        if (fish && fish->m_UserFishInfo->FishID == fishId) {
            return fish->m_UserFishInfo;
        }
    }
    return nullptr;
}

void PreviewFishesSceneManager::ActiveBackGround(bool isShown) {
    if (backGo) {
        backGo->SetActive(isShown);
    }
}

// Sets both objects, so that one view at a time is shown. It leaves mode alone; callers set that
// themselves.
void PreviewFishesSceneManager::ShowView(ViewMode view) {
    allViewGo->SetActive(view == ViewMode::Multy);
    singleViewGo->SetActive(view == ViewMode::Single);
}

void PreviewFishesSceneManager::ListFields(FieldList& fields) {
    fields.Add("FishRange", FishRange);
    fields.Add("FishTotal", FishTotal);
    fields.Add("Column", Column);
    fields.Add("RowDistance", RowDistance);
    fields.Add("singleViewGo", singleViewGo);
    fields.Add("allViewGo", allViewGo);
}

void PreviewFishesSceneManager::OnCreated() {
    transform_FishRoot = Object().Child(TankModels::kFishRoot);
    LoadFishTankBG(1);
    OnInit();
}

void PreviewFishesSceneManager::LoadFishTankBG(int fishTankId) {
    const bool isReplaced = std::ranges::count(kTanksShownAsAnother, fishTankId) > 0;
    backGo = TankModels::LoadFishTankBG(isReplaced ? kTankShownInstead : fishTankId, Object());
    // Loaded hidden; the one-fish view shows it when it opens and hides it when it closes.
    ActiveBackGround(false);
}

void PreviewFishesSceneManager::OnInit() {
    // These come before LoadAllFish, which puts models under the parent and asks the range manager
    // for each kind.
    transform_FishParent = transform_FishRoot->ChildAt(TankModels::kFishParentIndex);
    transform_Boundary = transform_FishRoot->ChildAt(TankModels::kBoundaryIndex);
    m_BoundaaryManager.emplace(*transform_Boundary);
    LoadAllFish();
}

void PreviewFishesSceneManager::LoadAllFish() {
    const std::map<int, FishTuning> fishsXml = XmlTool::LoadXml();
    for (int fishId = 1; fishId <= FishTotal; ++fishId) {
        const Ref<FTFish> fish = ShowOneFTFish(NewRecord(fishId));
        // A kind without a range gets no entry in fishList, so GetFishInfo gives null for it.
        if (!fish) {
            continue;
        }
        if (const auto tuning = fishsXml.find(fishId); tuning != fishsXml.end()) {
            ApplyTuning(*fish, tuning->second);
        }
        fishList.push_back(fish);
    }
    // Gives back the models but keeps fishList, whose components stay on the pooled objects.
    ReleaseAllFish();
}

Ref<FTFish> PreviewFishesSceneManager::ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record) {
    // Asked before a model is taken, so a kind that is left out has nothing to give back.
    const std::shared_ptr<BorderRange> range = TankModels::SwimRangeOf(*m_BoundaaryManager, *record);
    if (!range) {
        return nullptr;
    }
    SceneObject& object = CreateFishObject(*record, range->RandomPosOnBorderRange());
    // A pooled model may already carry the component, and a second one would leave it unclear
    // which holds the record. A new one starts switched off, so nothing swims during loading.
    if (!object.GetComponent<FTFish>()) {
        object.AddComponent<FTFish>().SetEnabled(false);
    }
    FTFish& fish = object.Require<FTFish>();
    fish.FishBorderRange = range;
    fish.m_UserFishInfo = record;
    return Ref<FTFish>(fish);
}

SceneObject& PreviewFishesSceneManager::CreateFishObject(const UserFishInfo& record, Vec3 point) {
    SceneObject& object = GetSingleFish(record.FishID, *transform_FishParent, point);
    fishDic[record.FishID] = object;
    return object;
}

void PreviewFishesSceneManager::ReleaseAllFish() {
    for (const Ref<FTFish>& fish : fishList) {
        ReleaseSingleFish(fish->m_UserFishInfo->FishID);
    }
}

void PreviewFishesSceneManager::ReleaseSingleFish(int fishId) {
    // Taking the entry out of the map as it is found makes a second release of the same id do
    // nothing.
    if (const auto entry = fishDic.extract(fishId)) {
        TankModels::ReleaseFish(fishId, entry.mapped());
    }
}

}  // namespace marlune
