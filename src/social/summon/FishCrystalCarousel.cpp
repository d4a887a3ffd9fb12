// The pools stand in a ring of three slots: the left one holds the pool before the middle one, the right one the next.
#include "core/log/QXDebug.h"
#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "social/summon/FishCrystalView.h"
#include "social/summon/SummonPools.h"

namespace marlune {
namespace {

constexpr float kRotationSeconds = 0.5f;
constexpr int kSwipesPerScreen = 3;
constexpr const char* kSlots[] = {"Middle", "Left", "Right"};
constexpr const char* kButtonsThatNeedRest[] = {
    "BG/Last", "BG/Next", "BG/Info/Single", "BG/Info/Multiple", "BG/Tip", "BG/Rule",
};

}  // namespace

void FishCrystalView::SwitchFishCrystalByName(AllEnum::FishCrystal pool) {
    const int wanted = static_cast<int>(pool);
    const int middle = PoolInMiddle();
    if (wanted != middle) {
        // Pools are numbered from 1, and the test asks whether the wanted one comes just before
        // the middle one. If there are three, wanted 3 gives 3 % 3 + 1 = 1, so with pool 1 in the
        // middle the left item moves in.
        SwitchFishCrystalRight(wanted % kSummonPoolCount + 1 == middle);
        return;
    }
    // Zero means that no pool has been chosen yet. The action is called here because no rotation
    // will run to call it at its end.
    if (fishCrystal == 0) {
        action_SwitchFishCrystal(wanted);
    }
    fishCrystal = wanted;
}

void FishCrystalView::WireCarousel() {
    OnClick("BG/Last", &FishCrystalView::BringLeftPoolIn);
    OnClick("BG/Next", &FishCrystalView::BringRightPoolIn);
    for (const char* slot : kSlots) {
        const Ref<SceneObject> item = ItemIn(slot);
        // The closure holds the item and asks for its slot at the tap, since each rotation gives
        // the items new parents.
        item->Require<Button>().onClick.Add(this, [this, item] {
            if (item->Parent()->Name() != "Middle") {
                SwitchFishCrystalRight(item->Parent()->Name() == "Left");
            }
        });
    }

    EventTrigger& surface = Require<EventTrigger>("BG");
    surface.onBeginDrag.Add(this, [this](const PointerEvent& event) { v2_BG = event.position; });
    surface.onEndDrag.Add(this, [this](const PointerEvent& event) {
        const float distance = event.position.x - v2_BG.x;
        const int swipeLength = Display::Width() / kSwipesPerScreen;
        // The drag must be longer than a third of the width: on a screen 1080 wide, 360 does
        // nothing and 361 turns the ring. A drag to the right brings the left pool in.
        if (std::abs(distance) > static_cast<float>(swipeLength)) {
            SwitchFishCrystalRight(distance > 0);
        }
    });
}

SceneObject& FishCrystalView::ItemIn(const std::string& slot) const {
    return Child("BG/CallType/" + slot).ChildAt(0);
}

int FishCrystalView::PoolInMiddle() const {
    // The item's name is its pool number, so renaming an item in the scene to something else
    // breaks this.
    return ParseInt(ItemIn("Middle").Name()).value();
}

void FishCrystalView::SetIsCrystalComplete(bool isComplete) {
    isCrystalComplete = isComplete;
    for (const char* path : kButtonsThatNeedRest) {
        Require<Button>(path).SetInteractable(isComplete);
    }
    for (const char* slot : kSlots) {
        ItemIn(slot).Require<Button>().SetInteractable(isComplete);
    }
}

// True brings the left pool to the middle. Calls made while a rotation runs are dropped, not
// queued.
void FishCrystalView::SwitchFishCrystalRight(bool next) {
    if (!isCrystalComplete) {
        return;
    }
    SetIsCrystalComplete(false);

    // The item that wraps round from one side to the other passes behind the rest.
    SceneObject& middle = Child("BG/CallType/Middle");
    SceneObject& receiving = Child(next ? "BG/CallType/Left" : "BG/CallType/Right");
    SceneObject& giving = Child(next ? "BG/CallType/Right" : "BG/CallType/Left");
    receiving.SetAsFirstSibling();
    // The order matters, as ChildAt(0) must still find each slot's earlier item. From left 3,
    // middle 1, right 2 with `next` true, 1 goes right, 2 goes left and 3 goes to the middle.
    // Keeping the world pose lets each item glide from where it stood.
    middle.ChildAt(0).SetParent(giving, KeepPose::World);
    giving.ChildAt(0).SetParent(receiving, KeepPose::World);
    receiving.ChildAt(0).SetParent(middle, KeepPose::World);

    fishCrystal = PoolInMiddle();
    QXDebug::Log("切换小鱼水晶召唤类型：" + EnumName(static_cast<AllEnum::FishCrystal>(fishCrystal)));

    Tween last;
    for (const char* slot : kSlots) {
        Tween::LocalMove(ItemIn(slot), Vec3(0), kRotationSeconds);
        // All tweens last equally long, so the completion of the last one stands for the whole
        // rotation.
        last = Tween::Scale(ItemIn(slot), Vec3(1), kRotationSeconds);
    }
    last.OnComplete(this, [this] { FinishRotation(); });
}

// The pool is read again, as a refresh during the rotation puts the old one back. The tweens outlast a hiding.
void FishCrystalView::FinishRotation() {
    // The buttons are released even when the screen is hidden; otherwise they would still be
    // locked at the next showing.
    SetIsCrystalComplete(true);
    if (Object().IsActive()) {
        action_SwitchFishCrystal(PoolInMiddle());
    }
}

}  // namespace marlune
