/*
 * Lays out models from the pool, each beside the one before, in a routine that takes a row at a
 * time. AllFishesDic lists the models this view has out, and placing a fish reads its predecessors
 * from there, so ids must be laid out in rising order without gaps. A new layout first gives back
 * what the last one took.
 */
#include "fishworld/preview/PreviewAllFishes.h"

#include "engine/physics/RigidBody.h"
#include "engine/reflect/FieldList.h"
#include "engine/ui/Button.h"
#include "fishworld/preview/PreviewFishesSceneManager.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {
namespace {

// Longer than the pool keeps a released object back.
constexpr double kPoolRest = 0.25;

float WidthOf(const Ref<SceneObject>& fish) {
    return PreviewFishesSceneManager::WidthOf(*fish);
}

}  // namespace

void PreviewAllFishes::SwitchOnClick() {
    // Off until the routine ends, since a second layout running alongside would fill the same map.
    switchButton->SetInteractable(false);
    ReleaseAllFish();
    StartRoutine(AllFishesCreater());
}

void PreviewAllFishes::CloseAllFishesView(int fishId) {
    // Just the chosen fish goes back here; the others stay listed until the next layout releases
    // them. An id that is not listed releases nothing.
    if (const auto entry = AllFishesDic.extract(fishId)) {
        TankModels::ReleaseFish(fishId, entry.mapped());
    }
    PreviewFishesSceneManager::Instance().ShowView(ViewMode::Single);
}

void PreviewAllFishes::ListFields(FieldList& fields) {
    fields.Add("switchButton", switchButton);
}

void PreviewAllFishes::OnStarted() {
    // Column and row distance are read once, whereas FishRange is read again for each layout.
    column = PreviewFishesSceneManager::Instance().Column;
    rowDistance = PreviewFishesSceneManager::Instance().RowDistance;
    switchButton->onClick.Add(this, &PreviewAllFishes::SwitchOnClick);
    SwitchOnClick();
}

Routine PreviewAllFishes::AllFishesCreater() {
    co_await WaitSeconds(kPoolRest);
    const Ref<PreviewFishesSceneManager> manager = PreviewFishesSceneManager::Instance();
    const Ref<SceneObject> fishes_Root = Object().Child("fishes_Root");
    // The limit is written back to the manager: a range of 200 with a total of 165 becomes 165.
    manager->FishRange = std::min(manager->FishRange, manager->FishTotal);
    fishesTotal = manager->FishRange;
    for (int fishId = 1; fishId <= fishesTotal; ++fishId) {
        SceneObject& fish = manager->GetSingleFish(fishId, *fishes_Root, fishes_Root->Position());
        AllFishesDic[fishId] = fish;
        if (const Ref<RigidBody> body = fish.GetComponent<RigidBody>()) {
            body->useGravity = false;
        }
        // The first fish stays at the root's position; it has no predecessor to look up.
        if (fishId == 1) {
            continue;
        }
        PlaceBesideLast(fishId);
        // With ten to a row, fish 11, 21 and 31 start new rows. The test for zero also guards the
        // remainder.
        if (column > 0 && fishId % column == 1) {
            // PlaceBesideLast has based this position on the last fish, so its z is still that of
            // the row before.
            fish.SetPosition({0, fish.Position().y, fish.Position().z - DepthOfRowBefore(fishId)});
            co_await NextFrame();
        }
    }
    switchButton->SetInteractable(true);
}

// Widths 2 and 4 put the centres 3 apart, so that the two fish just touch.
void PreviewAllFishes::PlaceBesideLast(int fishId) const {
    const Ref<SceneObject> last = AllFishesDic.at(fishId - 1);
    const Ref<SceneObject> fish = AllFishesDic.at(fishId);
    fish->SetPosition(last->Position() - kRight * (WidthOf(last) + WidthOf(fish)) / 2.0f);
}

float PreviewAllFishes::DepthOfRowBefore(int fishId) const {
    float depth = 0;
    for (int id = fishId - column; id < fishId - 1; ++id) {
        const float first = WidthOf(AllFishesDic.at(id));
        const float second = WidthOf(AllFishesDic.at(id + 1));
        if (std::abs(depth) < std::abs(first + second)) {
            depth = first + second / 2 + rowDistance;
        }
    }
    return depth;
}

void PreviewAllFishes::ReleaseAllFish() {
    // The map is emptied before the first release, so no model in it can be released twice.
    for (const auto& [fishId, fish] : std::exchange(AllFishesDic, {})) {
        TankModels::ReleaseFish(fishId, fish);
    }
}

}  // namespace marlune
