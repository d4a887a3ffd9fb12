/*
 * Shows a friend's tank figures, marks its hungry fish and lets the visitor rub the dirt off the
 * glass. onViewAwake binds the widgets and must run before the other methods use them. Drag events
 * feed the dirt layer, and the end of a drag decides whether the glass is clean and raises
 * delClean. Hungry fish are found by matching the names of scene objects to the snapshot's
 * records, so the fish must already be built.
 */
#include "fishworld/tanks/friend/FriendFishTankView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/log/QXDebug.h"
#include "data/player/UserAllFriendsData.h"
#include "data/player/UserFriendFishTankInfoData.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishworld/tanks/friend/FriendFishTankViewControl.h"
#include "fishworld/tanks/friend/TipFollowFish.h"

namespace marlune {
namespace {

void ShowUsage(Text& label, Image& bar, std::size_t count, int capacity) {
    label.SetText(fmt::format("{}/{}", count, capacity));
    // 6 of 10 fills the bar to 0.6. The cast prevents an integer division, and a capacity of 0
    // gives an empty bar instead of a division by zero.
    bar.SetFillAmount(capacity > 0 ? static_cast<float>(count) / capacity : 0);
}

}  // namespace

void FriendFishTankView::SetFriendFishTankInfo(const UserFriendInfo& userFriendInfo,
                                               const UserFriendFishTankInfo& tank) {
    text_FishTank->SetText(userFriendInfo.NiceName);
    ShowUsage(*text_Fish, *img_Fish, tank.UserFishInfoList.size(), tank.CurrContainFish);
    ShowUsage(*text_Accessory, *img_Accessory, tank.UserAccessoryInfoList.size(), tank.CurrContainAcc);
    // A set tip_clear means that the glass is dirty, hence the negation.
    IsClean(!userFriendInfo.tip_clear);
}

void FriendFishTankView::SetFishIsHungry(const UserFriendFishTankInfo& tank) {
    // Old tips go first, so a repeated call neither doubles them nor spoils the count used for the
    // feeding bar.
    RemoveTips();
    go_Fishs = World::Find("Fishs");
    for (const Ref<SceneObject>& fish : go_Fishs->Children()) {
        // Takes the sole id from the name that CreateFishObject gives: "12_345" yields 345.
        // Children of this object therefore need an underscore in their names. If the part is not
        // a number, the empty optional equals no record's id.
        const std::optional<int> soleId = ParseInt(Split(fish->Name(), '_').at(1));
        for (const auto& record : tank.UserFishInfoList) {
            if (record->FishSoleId == soleId && record->IsHungry) {
                AddTip(*fish);
            }
        }
    }
    const auto fishCount = static_cast<float>(tank.UserFishInfoList.size());
    // The bar shows the share of fish without a tip: with 5 fish and 2 tips it stands at 0.6. A
    // tank without fish shows a full bar.
    img_Feeding->SetFillAmount(fishCount > 0 ? (fishCount - tipObjectList.size()) / fishCount : 1);
}

void FriendFishTankView::onViewAwake() {
    SetViewControl<FriendFishTankViewControl>();
    img_Mask = Require<Image>("Mask");
    go_Panel = Child("Panel");
    go_Tip = Child("Panel/Tip");
    text_FishTank = Require<Text>("InfoPanel/FishTank/Text");
    img_Fish = Require<Image>("InfoPanel/Fish/Value");
    text_Fish = Require<Text>("InfoPanel/Fish/Text");
    img_Accessory = Require<Image>("InfoPanel/Accessory/Value");
    text_Accessory = Require<Text>("InfoPanel/Accessory/Text");
    img_Feeding = Require<Image>("FuncPanel/Func/Fodder/Value");
    rect_Brush = Child("Brush");
    btn_Feeding = NameButton("Feeding", "FuncPanel/Func/Fodder/Add");
    btn_Home = NameButton("Home", "InfoPanel/Home/Home");
    btn_Feeding->onClick.Add(PlayClickSound);
    btn_Home->onClick.Add(PlayClickSound);

    // The mask takes over its first child's picture, and the dirt layer is then given the same
    // one, so that rubbed texels disappear from the mask on screen. The dirt layer has to be made
    // after this line.
    img_Mask->picture = img_Mask->Object().ChildAt(0).Require<Image>().picture;
    m_Dirt = DirtLayer(img_Mask->picture);
    // This tip is only the template; AddTip activates the clones.
    go_Tip->SetActive(false);
    EventTrigger& eventTrigger_Mask = Require<EventTrigger>("Mask");
    eventTrigger_Mask.onDrag.Add(this, &FriendFishTankView::MaskOnDrag);
    eventTrigger_Mask.onEndDrag.Add(this, &FriendFishTankView::MaskOnEndDrag);
}

// Sets the state and does not query it. The dirt is made whole in both cases, but the mask and
// brush are shown only while the glass is dirty.
void FriendFishTankView::IsClean(bool clean) {
    m_Dirt.MakeWhole();
    isClean = clean;
    img_Mask->Object().SetActive(!clean);
    rect_Brush->SetActive(!clean);
}

void FriendFishTankView::MaskOnDrag(const PointerEvent& event) {
    rect_Brush->SetAnchoredPosition(event.position);
    m_Dirt.CheckPoint(event.position);
}

void FriendFishTankView::MaskOnEndDrag(const PointerEvent&) {
    // Judged only when a drag ends, so the mask stays up during a stroke that passes the halfway
    // mark.
    if (m_Dirt.CheckMask()) {
        IsClean(true);
    }
    if (isClean) {
        delClean.Raise();
    }
    QXDebug::Log(isClean ? "True" : "False");
}

void FriendFishTankView::AddTip(SceneObject& fish) {
    SceneObject& tip = go_Tip->Clone(go_Panel);
    tip.SetActive(true);
    TipFollowFish& follower = tip.Require<TipFollowFish>();
    // The target is set before following is switched on, so the tip never follows without one.
    follower.Transform_Target(fish);
    follower.IsFollow(true);
    tipObjectList.emplace_back(tip);
}

void FriendFishTankView::RemoveTips() {
    for (const Ref<SceneObject>& tip : std::exchange(tipObjectList, {})) {
        // A tip may already have been destroyed elsewhere, which leaves its Ref empty.
        if (tip) {
            tip->Destroy();
        }
    }
}

}  // namespace marlune
