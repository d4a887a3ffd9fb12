/*
 * Keeps track of the chosen prop, lists what can be upgraded, combined or opened, and sends those
 * requests. The choice is held as propId, where 0 means none, and the list and both tabs are drawn
 * from it and the store. Scales are chosen first and used with a button, while a box is opened by
 * the tap itself. Replies and store updates lead back to UpdatePanel, which rebuilds the list and
 * then the tab.
 */
#include "tankscreens/scales/FishTankScaleViewControl.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/ExchangeSort.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

// Apart from fish scales, the list takes ids from 31 to 50, and boxes are the upper part of that
// range, from 41.
constexpr int kFirstScaleId = 31;
constexpr int kFirstBoxId = 41;
constexpr int kLastBoxId = 50;
// Nothing ranks above this scale, so the upgrade tab stays blank for it and its count can't be
// changed.
constexpr int kBestUniversalScale = static_cast<int>(AllEnum::GamePropType::GPT_FF_OmnipotentFlakes_SSR);
constexpr int kMostUpgrades = 100;

constexpr ResultToast kUpgradeResults[] = {
    {1, "升级成功"}, {2, "升级失败，玩家无此鳞片"}, {3, "升级失败，玩家鳞片已是最高级"}, {4, "升级失败，玩家鳞片不足"}};
constexpr ResultToast kSynthesisResults[] = {{1, "合成成功"},
                                             {2, "合成失败，无此鳞片"},
                                             {3, "合成失败，万能鳞片与普通鳞片不是一个稀有度"},
                                             {4, "合成失败，鳞片不足以合成"},
                                             {5, "合成失败，默认鱼缸已满"}};
// Holds refusals only, because a box that opens is announced by the reward popup instead of a
// toast.
constexpr ResultToast kBoxRefusals[] = {{2, "使用失败，玩家没有该道具"}, {0, "使用失败"}};

bool IsBox(int propTypeId) {
    return propTypeId >= kFirstBoxId && propTypeId <= kLastBoxId;
}

int RarityOf(const UserPropInfo& fishScale) {
    return lookup::FishKind(fishScale.RelateOtherId)->RareRatioLevel;
}

// The fish's rarity decides which universal scale can stand in for its missing scales.
std::shared_ptr<UserPropInfo> UniversalScaleFor(const UserPropInfo& fishScale) {
    return lookup::Prop(UniversalScalePropId(RarityOf(fishScale)));
}

// Boxes, oldest first; universal scales, best first; then fish scales by rarity, count and stamp.
std::array<double, 4> SortKey(const std::shared_ptr<UserPropInfo>& prop) {
    // The first number keeps the three groups apart, and the later ones only matter within a
    // group. A date that can't be parsed counts as the clock's epoch, which puts that box before
    // the dated ones.
    if (IsBox(prop->PropTypeId)) {
        return {0, TotalSeconds(ParseDateTime(prop->FirstGetTime).value_or(DateTime()).time_since_epoch())};
    }
    if (!IsFishScale(prop->PropTypeId)) {
        return {1, -1.0 * prop->PropTypeId};
    }
    // Minus signs turn an ascending sort around: rarity 4 gives -4 and comes before rarity 3, and
    // with equal rarity 10 scales come before 6.
    return {2, -1.0 * RarityOf(*prop), -1.0 * prop->PropNum, ParseDouble(prop->LastModifyTime).value_or(0)};
}

SharedList<UserPropInfo> SortList() {
    // A copy, so filtering and sorting leave the store's own list as it was.
    SharedList<UserPropInfo> scaleList = lookup::Props()->UserPropInfoList;
    std::erase_if(scaleList, [](const auto& prop) {
        return !IsFishScale(prop->PropTypeId) && (prop->PropTypeId < kFirstScaleId || prop->PropTypeId > kLastBoxId);
    });
    ExchangeSort(scaleList, SortKey);
    return scaleList;
}

void SendMergeEvents(const char* buttonEvent, int propTypeId) {
    SendAnalyticsEvent(buttonEvent);
    SendAnalyticsEvent(fmt::format("Fishscale_{}_Timesofmerge", propTypeId));
}

}  // namespace

struct FishTankScaleViewControl::BindProcesser : Receiver<FishTankScaleViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Prop_Info_Over_Msg, ReceiveMessageUpdateUserPropInfoOverMsg),
            BIND_TO_MESSAGE(BS_FishScaleSunthesis, ReceiveMessageFishScaleSunthesis),
            BIND_TO_MESSAGE(BS_FishScaleLevel, ReceiveMessageFishScaleLevel),
            BIND_TO_MESSAGE(BS_OpenPropBox, ReceiveMessageOpenPropBox),
        };
    }

    void ReceiveMessageUpdateUserPropInfoOverMsg(const Message&) { owner->UpdatePanel(); }
    void ReceiveMessageFishScaleSunthesis(const Message& msg) {
        if (ToastResult(msg, kSynthesisResults)) {
            owner->UpdatePanel();
        }
    }
    void ReceiveMessageFishScaleLevel(const Message& msg) {
        if (ToastResult(msg, kUpgradeResults)) {
            owner->UpdatePanel();
        }
    }
    void ReceiveMessageOpenPropBox(const Message& msg) {
        // Only a successful opening gets past this test, so the reward fields are read only from a
        // reply that should carry them.
        if (ToastResult(msg, kBoxRefusals)) {
            QXDebug::Log("使用成功");
            const ActionResult& reply = msg.Reply();
            ShowRewardPopup({{static_cast<AllEnum::AssetsType>(reply.Get<int>("_type")), reply.Get<int>("_propsTypeId"),
                              reply.Get<int>("_randomNumber")}});
        }
    }
};

void FishTankScaleViewControl::onViewControlAwake() {
    View().ButtonAddAction("Home", [this] { HomeClick(); });
    View().ButtonAddAction("Level", [this] { LevelClick(); });
    View().ButtonAddAction("Synthesis", [this] { SynthesisClick(); });
    View().ButtonAddAction("Switch", [this] { SwitchToggle(); });
    View().ButtonAddAction("Sub", [this] { SubClick(); });
    View().ButtonAddAction("Add", [this] { AddClick(); });
    View().ButtonAddAction("Max", [this] { MaxClick(); });
}

void FishTankScaleViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Cleared before the panel is drawn, so a popup that is opened again doesn't start with the
    // last choice.
    propId = 0;
    UpdatePanel();
}

void FishTankScaleViewControl::onViewControlDisable() {
    lookup::User()->SetScaleMessage(false);
}

// Rebuilding the list may report the chosen item as switched on, but that can't be relied on to
// redraw the tab: the item may be used up or none chosen. SwitchToggle is therefore called in any
// case.
void FishTankScaleViewControl::UpdatePanel() {
    const auto itemClick = [this](int propTypeId) { ItemClick(propTypeId); };
    View().SetScaleInfo(SortList(), itemClick, propId);
    SwitchToggle();
}

// Decides what the visible tab shows. With a fish scale in stock both tabs are filled; a universal
// scale fills only the upgrade tab, and the best one neither. A prop that has run out blanks both,
// although propId still names it.
void FishTankScaleViewControl::SwitchToggle() {
    const auto userScaleInfo = lookup::Prop(propId);
    const bool isOwned = userScaleInfo->PropNum > 0;
    const bool isUpgradeTab = View().GetIsLevelToggleIsOn();
    if (isUpgradeTab && isOwned && propId != kBestUniversalScale) {
        View().SetLevelInfo(*userScaleInfo);
    } else if (isUpgradeTab) {
        View().SetLevelInfo();
    } else if (isOwned && IsFishScale(propId)) {
        View().SetSynthesisInfo(*userScaleInfo, *UniversalScaleFor(*userScaleInfo));
    } else {
        View().SetSynthesisInfo();
    }
}

// A rebuilt list switches the chosen item on again, which leaves nothing to do: the item the player tapped is gone.
void FishTankScaleViewControl::ItemClick(int) {
    SendAnalyticsEvent("Fishscale_Choose");
    const Ref<SceneObject> tapped = EventSystem::CurrentSelected();
    // ShowItem made the id the object's name, so "33" gives 33. Any other selected object, such as
    // a tab or a button without a number for a name, ends the call here.
    const std::optional<int> id = tapped ? ParseInt(tapped->Name()) : std::nullopt;
    if (!id) {
        return;
    }
    const int propTypeId = *id;
    const auto prop = lookup::Prop(propTypeId);
    if (IsBox(propTypeId)) {
        SendToBranchServer(BS_OpenPropBox, {{"PropsId", prop->PropSoleId}}, Waiting::Shown);
        // A box is never kept as the choice, so the rebuild after it opens has no item to switch
        // on again.
        propId = 0;
        return;
    }
    if (IsFishScale(propTypeId)) {
        // Choosing a fish scale counts as having seen it, so its message marks are cleared.
        prop->SetIsMessage(false);
        prop->IsModifyMessage = false;
    }
    propId = propTypeId;
    SwitchToggle();
}

void FishTankScaleViewControl::HomeClick() {
    SendAnalyticsEvent("Fishscaleicon_Close");
    CloseScreen();
}

// Keeps the count between 1 and 100, whatever the buttons ask for: 0 becomes 1 and 130 becomes
// 100. Without a choice, or with the best scale, the view is left alone.
void FishTankScaleViewControl::SetUpgradeCount(int count) {
    if (propId != 0 && propId != kBestUniversalScale) {
        View().SetLevelNum(std::clamp(count, 1, kMostUpgrades), lookup::Prop(propId)->PropNum);
    }
}

void FishTankScaleViewControl::MaxClick() {
    if (propId != 0) {
        SendAnalyticsEvent("Fishscaleupgrademax_Click");
        // The division rounds down. At five for each upgrade, 12 scales give 2, and 3 scales give
        // 0, which is raised to 1 while the button stays off.
        SetUpgradeCount(lookup::Prop(propId)->PropNum / IFishTankScaleView::kScalesForEachUpgrade);
    }
}

void FishTankScaleViewControl::LevelClick() {
    if (propId == 0) {
        return;
    }
    SendMergeEvents("Fishscaleupgradebtn_Click", propId);
    // The server is told the sole id of the player's own record, not the type id held in propId.
    // The count comes from the view, which holds the only copy.
    const ActionParam request{{"FragmentPropsId", lookup::Prop(propId)->PropSoleId},
                              {"ComposeNumber", View().GetLevelNum()}};
    SendToBranchServer(BS_FishScaleLevel, request, Waiting::Shown);
}

// Does nothing for a universal scale or without a choice, as only a fish scale belongs to a fish
// that can be made.
void FishTankScaleViewControl::SynthesisClick() const {
    if (!IsFishScale(propId)) {
        return;
    }
    SendMergeEvents("Fishscalemergebtn_Click", propId);
    const auto scale = lookup::Prop(propId);
    // Names the two records to draw on but not how many to take from each.
    const ActionParam request{{"OrdinaryFragmentPropsId", scale->PropSoleId},
                              {"universalPropsId", UniversalScaleFor(*scale)->PropSoleId}};
    SendToBranchServer(BS_FishScaleSunthesis, request, Waiting::Shown);
}

}  // namespace marlune
