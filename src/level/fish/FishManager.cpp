/*
 * Stocks a level's tank and runs the choice of its target. OnInit takes the kinds and numbers from
 * the level or draws them from its sea area, then creates the fish; StartChooseFish opens the
 * choice, and SureChooseFish ends it by sending the others away. Until then a fish's FishUID is
 * its index in m_Fish_List, which taps and status switches rely on. Afterwards the list holds just
 * the target, which keeps its old FishUID.
 */
#include "level/fish/FishManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/GameLayers.h"
#include "core/GameTags.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/resource/ObjectPool.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Log.h"
#include "engine/base/PickOne.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "level/GameEventDelegate.h"

namespace marlune {
namespace {

using enum AllEnum::FishStatus;

// More than the water can show, so only a damaged file meets it.
constexpr int kMostOfAKind = 50;
constexpr int kMostRedraws = 50;
// The others are steered until just before they are destroyed.
constexpr float kSteerLeaversSeconds = 2.5f;

// Levels and rates are parallel lists. A rarity that isn't listed gives 0, and if it is listed
// twice the last rate counts.
int PercentOfRarity(const SeaAreaBaseInfo& seaArea, int rarity) {
    int percent = 0;
    for (std::size_t i = 0; i < seaArea.RareRatioLevelArr.size(); ++i) {
        if (seaArea.RareRatioLevelArr[i] == rarity) {
            percent = seaArea.RareRatioRateArr.at(i);
        }
    }
    return percent;
}

// One draw is split into bands. With rates of 10 for rarity 3 and 30 for rarity 2, a draw below 10
// takes list 0, one from 10 to 39 takes list 1, and the rest draw again between list 2 and the
// visitors. The result refers into seaArea, which must outlive it.
const std::vector<int>& DrawCandidates(const SeaAreaBaseInfo& seaArea) {
    const int rate3 = PercentOfRarity(seaArea, 3);
    const int rate2 = PercentOfRarity(seaArea, 2);
    const int draw = Random::Range(0, 100);
    if (draw < rate3) {
        return seaArea.SeaAreaFishList.at(0);
    }
    if (draw < rate3 + rate2) {
        return seaArea.SeaAreaFishList.at(1);
    }
    const bool isVisitor = Random::Range(0, 100) < seaArea.OtherSeaAreaRate;
    return isVisitor ? seaArea.OtherSeaAreaFishArr : seaArea.SeaAreaFishList.at(2);
}

// For rows the tank can't do without: a missing one throws, naming its type and id. The reference
// holds no share in the row, so the table must keep it.
template <class Row>
const Row& RequireRow(const std::shared_ptr<const Row>& row, int id) {
    if (!row) {
        throw std::out_of_range("there is no " + std::string(Row::kTypeName) + " " + std::to_string(id));
    }
    return *row;
}

}  // namespace

void FishManager::OnCreated() {
    m_Camera = World::Find("FishTank Camera")->Require<Camera>();
    // Found by position, so the boundary must stay the first child and the parent of the fish the
    // second.
    m_BoundaryTf = Object().ChildAt(0);
    m_FishTf = Object().ChildAt(1);
}

void FishManager::OnActivated() {
    m_IsBeginChoose = false;
    m_IsOverChoose = false;
}

void FishManager::OnInit(int levelId) {
    const auto& level = RequireRow(ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(levelId), levelId);
    m_CurSeaAreaID = level.SeaAreaID;
    m_IsAppointFish = level.IsAppointFish;
    m_FtAIConfig = std::make_shared<FAIConfig>();
    m_FtAIConfig->obstacleMask =
        LayerMask::Of({GameLayers::LY_FISH, GameLayers::FishTankGround, GameLayers::FishTankItem});
    // Has to exist before LoadALlFish, which asks it for each kind's swim range.
    m_BoundaaryManager.emplace(*m_BoundaryTf);

    if (m_IsAppointFish) {
        m_FishIDArray = level.FishIDArray;
        m_FishNumArray = level.FishNumArray;
    } else {
        RandomAllFish();
    }
    LoadALlFish();
    // A tank with no fish would leave the player nothing to choose as a target, and no way on.
    if (m_IsAppointFish && m_Fish_List.empty()) {
        Console::Error(fmt::format("Level {} names no fish that there is: its tank draws from its sea area", levelId));
        // RandomAllFish appends, and its draws avoid the ids already listed, so the level's
        // unusable ones must go first.
        m_FishIDArray.clear();
        m_FishNumArray.clear();
        RandomAllFish();
        LoadALlFish();
    }
    // An empty tank gets no AI manager, which is why OnFrame tests for it.
    if (!m_Fish_List.empty()) {
        m_FTAIManager.emplace().OnInit(m_FtAIConfig, MovementControllers());
    }
}

void FishManager::RandomAllFish() {
    SeaAreaData& table = ModelDataRoot::Instance().GetSeaAreaData();
    const auto& seaArea = RequireRow(table.GetSeaAreaBaseInfo(m_CurSeaAreaID), m_CurSeaAreaID);
    for (int i = 0; i < seaArea.GameFishMax; ++i) {
        // Stored at once, as the next draw looks through m_FishIDArray to avoid a repeat.
        m_FishIDArray.push_back(RandomFishNoRepetition(DrawCandidates(seaArea)));
        m_FishNumArray.push_back(1);
    }
}

int FishManager::RandomFishNoRepetition(const std::vector<int>& candidates) const {
    for (int redraws = 0;; ++redraws) {
        const int fishId = PickOne(candidates);
        // The 51st draw is taken even if it repeats a kind. Without that limit, a sea area with
        // fewer kinds than GameFishMax could loop forever.
        if (redraws == kMostRedraws || std::ranges::count(m_FishIDArray, fishId) == 0) {
            return fishId;
        }
    }
}

void FishManager::LoadALlFish() {
    for (std::size_t kind = 0; kind < m_FishIDArray.size(); ++kind) {
        const int fishId = m_FishIDArray[kind];
        // The level's rules and the sea area's lists may come from the player's own copy, and name any number.
        const std::shared_ptr<const FishBaseInfo> row = ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(fishId);
        if (!row) {
            Console::Error(fmt::format("The fish kind {} is left out: there is no such fish", fishId));
            continue;
        }
        const std::shared_ptr<BorderRange> range = m_BoundaaryManager->GetBorderRangeByIndex(row->SwimBoardNo);
        if (!range) {
            Console::Error(
                fmt::format("The fish kind {} is left out: this level has no swim range {}", fishId, row->SwimBoardNo));
            continue;
        }
        // A number of 60 is cut to 50, and zero or less creates none. A list of numbers shorter
        // than the list of kinds throws.
        for (int i = 0; i < std::min(m_FishNumArray.at(kind), kMostOfAKind); ++i) {
            Fish& fish = CreateFishObject(fishId, range->RandomPosOnBorderRange()).AddComponent<Fish>();
            // Read before the fish is appended, so it equals the fish's index, and kinds left out
            // make no gaps.
            fish.FishUID(static_cast<int>(m_Fish_List.size()));
            fish.OnInit(m_FtAIConfig, FishInfo(*row), range);
            m_Fish_List.emplace_back(fish);
        }
    }
}

SceneObject& FishManager::CreateFishObject(int fishId, Vec3 position) const {
    const std::string id = std::to_string(fishId);
    SceneObject& object = *ObjectPool::Instance().GetGo("Prefabs/Model/Fish", ModelName::MODEL_FISH + id);
    object.SetParent(m_FishTf, KeepPose::World);
    object.SetPosition(position);
    object.SetRotation(kNoRotation);
    object.SetName(id);
    return object;
}

std::vector<Ref<FMovementCtrl>> FishManager::MovementControllers() const {
    std::vector<Ref<FMovementCtrl>> controllers;
    for (const Ref<Fish>& fish : m_Fish_List) {
        controllers.emplace_back(fish->FMoveCtrl());
    }
    return controllers;
}

void FishManager::OnFrame() {
    if (m_IsBeginChoose && !m_IsOverChoose && Input::PointerPressed()) {
        CheckTap();
    }
    if (m_FTAIManager) {
        m_FTAIManager->AIUpdate();
    }
}

void FishManager::CheckTap() {
    const Ray ray = m_Camera->ScreenToRay(Input::PointerPosition());
    // With just the fish layer in the mask, the ground or an item in front doesn't stop a tap.
    const std::optional<CastHit> hit = Physics::Raycast(ray, kUnlimited, LayerMask::Of({GameLayers::LY_FISH}));
    if (hit && hit->object->Tag() == GameTags::GT_FISH) {
        m_ChooseFish = hit->object->Require<Fish>();
        ShowChooseFish(m_ChooseFish->FishUID());
    }
}

void FishManager::StartChooseFish() {
    m_IsBeginChoose = true;
    ChooseFishRecord record;
    record.FishArr = m_Fish_List;
    for (const Ref<Fish>& fish : m_Fish_List) {
        record.FishIdArr.push_back(fish->FishInfo().FishID);
    }
    // Stored before the view is shown, so that the record is there when it opens.
    PlayerprefsMg::Set(PlayerprefsStr::GAME_CHOOSE_FISH_INFO, std::move(record));
    m_ChooseFishView.Show();
}

void FishManager::ShowChooseFish(int fishindex) const {
    // The fish that aren't picked are sent back to swimming, so a new choice releases the last
    // one. An index that fits no fish releases them all.
    for (int i = 0; i < std::ssize(m_Fish_List); ++i) {
        m_Fish_List[i]->SwitchFishStatus(i == fishindex ? FS_Choose : FS_Swiming);
    }
}

void FishManager::CancleChooseFish(int fishindex) const {
    if (HasFish(fishindex)) {
        m_Fish_List[fishindex]->SwitchFishStatus(FS_Swiming);
    }
}

void FishManager::SureChooseFish(int fishIndex) {
    // A second confirmation is dropped, as the list has shrunk to the target by then and old
    // indexes no longer fit.
    if (m_IsOverChoose || !HasFish(fishIndex)) {
        return;
    }
    // Set before the routine starts, since MoveOutFishTank spares the fish that m_ChooseFish
    // names.
    m_ChooseFish = m_Fish_List[fishIndex];
    m_IsOverChoose = true;
    StartRoutine(MoveOutFishTank(), "MoveOutFishTank");
    // The gas is loaded before the target is announced, because Fish's gas setters need it in
    // place.
    m_ChooseFish->LoadHeiQi();
    m_ChooseFish->SwitchFishStatus(FS_OnStop);
    m_ChooseFishView.Close();
    GameEventDelegate::OnChooseFishTarget(m_ChooseFish->Object(), m_ChooseFish->FishInfo().FishID);
}

Routine FishManager::MoveOutFishTank() {
    for (const Ref<Fish>& fish : m_Fish_List) {
        if (fish != m_ChooseFish) {
            fish->MoveOutFishTank();
        }
    }
    // The list shrinks at once, but the AI manager goes on steering the leavers with the
    // controllers it was given earlier.
    m_Fish_List = {m_ChooseFish};
    co_await WaitSeconds(kSteerLeaversSeconds);
    // Comes 2.5 seconds after the leavers set out, half a second before they are destroyed, so the
    // AI manager lets go of their controllers in time.
    m_FTAIManager->UpdFishList(MovementControllers());
}

}  // namespace marlune
