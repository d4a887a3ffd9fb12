/*
 * Fills the view from one tank record and turns taps into requests. Enabling the screen binds the
 * message handlers and calls `UpdatePanel`, which fetches the record anew; the handlers call it
 * again when a message concerns what is on show. Each rebuild sorts the list and settles `select`
 * before the info panel reads it, so `select` is either `kNone` or an index into the sorted list.
 * Put and Receive change nothing locally. Disabling forgets the choice and clears the new marks.
 */
#include "social/accessories/FishTankAccessoryViewControl.h"

#include <fmt/format.h>

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/ImageResManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/ExchangeSort.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "fishworld/tanks/TankEvents.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "tankscreens/common/NewMarks.h"

namespace marlune {
namespace {

using namespace GameMessageDefine;
using namespace ProtocolMessageDefine;

// By their texts, 0 is a failure, 1 a success, 2 a lack of diamonds and 3 a lack of coins.
constexpr ResultToast kLevelUpResults[] = {
    {0, "升级配饰失败"},
    {1, "升级配饰成功"},
    {2, "升级配饰失败，钻石不足"},
    {3, "升级配饰失败，金币不足"},
};

// One request serves both directions, and only `Sign` tells them apart: "T" puts the accessory in,
// "F" takes it back.
void SendPlacement(const UserAccessoryInfo& accessory, bool isPut) {
    const ActionParam request{
        {"OrnamentId", accessory.AccessorySoleId},
        {"Sign", isPut ? "T" : "F"},
        {"FishBowlId", accessory.FishTankSoleId},
    };
    SendLoggedRequest(BS_PutOrReceiveAccessory, request);
}

}  // namespace

struct FishTankAccessoryViewControl::BindProcesser : Receiver<FishTankAccessoryViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveUpdateUserFishTankInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_One_Accessory_Info_Over_Msg, ReceiveMessageUpdateUserOneAccessoryInfoOverMsg),
            BIND_TO_MESSAGE(BS_AccessoryAddLevel, ReceiveAccessoryAddLevel),
        };
    }

    void ReceiveUpdateUserFishTankInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        RefreshPerListing(msg, GetFishTankId(), [this] { owner->UpdatePanel(); });
    }

    // Rebuilds once however many of the listed accessories changed, and not at all when none of
    // the changed ones is on the list. With no tank the list is empty, so nothing happens.
    void ReceiveMessageUpdateUserOneAccessoryInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        const auto isListed = [this](int changed) {
            return FindRecord(owner->userAccessoryInfos(), &UserAccessoryInfo::AccessorySoleId, changed) != nullptr;
        };
        if (std::ranges::any_of(SoleIdsInTank(msg, GetFishTankId()), isListed)) {
            owner->UpdatePanel();
        }
    }

    // Shows the result only; the panel is rebuilt by the two update messages above, not by this
    // reply.
    void ReceiveAccessoryAddLevel(const Message& msg) {
        LogMessageReceived(msg);
        ToastResult(msg, kLevelUpResults);
    }
};

void FishTankAccessoryViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", ExitClick);
    View().ButtonAddAction("Left", [this] { LeftClick(); });
    View().ButtonAddAction("Right", [this] { RightClick(); });
    View().ButtonAddAction("Put", [this] { PutClick(); });
    View().ButtonAddAction("Receive", [this] { ReceiveClick(); });
    View().ButtonAddAction("Buttons", [this] { ButtonsClick(); });
}

void FishTankAccessoryViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Has to be set before `UpdatePanel`, which picks the effect picture by it. The record itself
    // is looked up with a fresh `GetFishTankId()`.
    fishTankId = GetFishTankId();
    UpdatePanel();
}

// With both `soleId` and `select` forgotten, the next opening starts with nothing chosen. The tank
// record stays held, and `SetAllItemNotNew` needs it to name the tank to the server.
void FishTankAccessoryViewControl::onViewControlDisable() {
    soleId = kNone;
    select = kNone;
    showToggle = false;
    SetAllItemNotNew();
}

int FishTankAccessoryViewControl::GetFishTankId() {
    return PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO).OpenFishTankId;
}

// Falls back to an empty list, so that without a tank `AccessoryCount()` is 0 and the arrows, Put
// and Receive find nothing to act on.
SharedList<UserAccessoryInfo>& FishTankAccessoryViewControl::userAccessoryInfos() const {
    return userFishTankInfo ? userFishTankInfo->UserAccInfoList : m_NoAccessories;
}

void FishTankAccessoryViewControl::UpdatePanel() {
    userFishTankInfo = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(GetFishTankId());
    if (!userFishTankInfo) {
        ShowNoTank();
        return;
    }
    View().CreateGridItem(userFishTankInfo->ContainMaxAcc);
    OpenAccessoryPanel();
    // Comes last, when the cells exist. The answer is not stored: for `kNone` the view returns 0,
    // which would make the first accessory pass for the chosen one.
    View().SelectGrid(select);
}

// A reply can take away the tank that the screen opens for. The cached screen then drops the cells of the tank it
// showed before, whose taps would reach accessories that are no longer listed.
void FishTankAccessoryViewControl::ShowNoTank() {
    select = kNone;
    soleId = kNone;
    View().CreateGridItem(0);
    View().SetAccessoryInfo();
    View().SetFishTypeIccon(nullptr);
    View().SelectGrid(select);
}

void FishTankAccessoryViewControl::OpenAccessoryPanel() {
    ShowAccessoryGrid();
    ShowAccessoryInfo();
    View().SetFishTypeIccon(ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_EffectType, fishTankId));
    // Must follow `ShowAccessoryInfo`, which sets the bar to 0 when nothing is chosen.
    View().SetSliderValue(userFishTankInfo->CurDecorationDegrees());
}

void FishTankAccessoryViewControl::ShowAccessoryGrid() {
    // For pairs of `IsNewGet` and kind of (0, 3), (1, 12) and (1, 5), the sort keys are (0, 3),
    // (-1, 12) and (-1, 5), so the kinds end up as 5, 12, 3.
    SharedList<UserAccessoryInfo>& accessories = userAccessoryInfos();
    // New ones first, then by kind; the tank record itself takes the order, so every other reader sees it too.
    ExchangeSort(accessories, [](const auto& item) { return std::pair(-item->IsNewGet, item->AccessoryId); });

    // Sorting may have moved the accessory, so its id finds it again rather than its old index.
    // When no listed accessory has that id, the index is kept as long as it is in range, and may
    // then point at a different accessory; beyond the end, the choice is dropped.
    const auto tapped = std::ranges::find(accessories, soleId, &UserAccessoryInfo::AccessorySoleId);
    if (tapped != accessories.end()) {
        select = static_cast<int>(tapped - accessories.begin());
    } else if (select >= AccessoryCount()) {
        select = kNone;
    }
    for (int index = 0; index < userFishTankInfo->ContainMaxAcc; ++index) {
        ShowCell(index);
    }
}

// With 10 cells, 6 open slots and 4 accessories, cells 0 to 3 show accessories, 4 and 5 are open
// and empty, and 6 is locked and offers the next slot when tapped. Cells 7 to 9 stay as the
// template made them.
void FishTankAccessoryViewControl::ShowCell(int index) {
    if (index < AccessoryCount()) {
        const UserAccessoryInfo& accessory = *userAccessoryInfos()[index];
        const int kind = accessory.AccessoryId;
        const auto icon = ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_AccessoryIcon, kind);
        const bool isNew = accessory.IsNewGet > 0;
        const Action gridClick = [this, index] { GridClick(index); };
        View().SetAccessoryItem(index, icon, isNew, gridClick, kind);
        // One new accessory turns this false, and it stays so even after that accessory's mark is
        // cleared; only `SetAllItemNotNew` raises it again.
        allNotNew = allNotNew && !isNew;
    } else if (index < userFishTankInfo->CurrContainAcc) {
        View().SetAccessoryItem(index, false);
    } else if (index == userFishTankInfo->CurrContainAcc) {
        View().SetAccessoryItem(index, true, Action([this, index] { AddGridClick(index); }));
    }
}

void FishTankAccessoryViewControl::ShowAccessoryInfo() {
    SendAnalyticsEvent("Decoration_Choose");
    if (select == kNone) {
        View().SetAccessoryInfo();
    } else {
        View().SetAccessoryInfo(Chosen());
    }
}

// `index` must belong to a listed accessory, since both calls that follow read `Chosen()`. It also
// relies on `UpdatePanel` having called `SelectGrid` once, as the view's first call chooses
// nothing.
void FishTankAccessoryViewControl::Choose(int index) {
    select = View().SelectGrid(index);
    SetNoNew();
    ShowAccessoryInfo();
}

// The local record is changed at once, without waiting for a reply. The list is not sorted again
// here, so the cell keeps its place until the next rebuild.
void FishTankAccessoryViewControl::SetNoNew() {
    UserAccessoryInfo& accessory = Chosen();
    if (accessory.IsNewGet > 0) {
        SendNotNew(TankItemKind::Accessory, accessory.AccessorySoleId, accessory.FishTankSoleId);
        accessory.IsNewGet = 0;
        View().SetNoNew(select);
    }
}

void FishTankAccessoryViewControl::SetAllItemNotNew() {
    // The flag is raised only when there is a tank to report for, and in the same step, so a
    // second call sends nothing until a rebuild meets a new accessory again.
    if (userFishTankInfo && !std::exchange(allNotNew, true)) {
        SendNotNew(TankItemKind::Accessory, kEveryItem, userFishTankInfo->FishTankSoleID);
        for (const auto& accessory : userAccessoryInfos()) {
            accessory->IsNewGet = 0;
        }
    }
}

void FishTankAccessoryViewControl::GridClick(int index) {
    // Comes first, because `Chosen()` below goes by the `select` that this sets.
    Choose(index);
    const UserAccessoryInfo& accessory = Chosen();
    soleId = accessory.AccessorySoleId;
    QXDebug::Log(
        fmt::format("{}***{}***{}***{}", index, accessory.AccessoryId, accessory.LockLevel, accessory.MaxLevel));
    if (showToggle) {
        View().GridClickToggle(index);
    }
}

// `index` serves only the log, where slots count from 1; the offer depends on the tank alone.
void FishTankAccessoryViewControl::AddGridClick(int index) const {
    QXDebug::Log(fmt::format("扩容鱼缸{}第{}格", fishTankId, index + 1));
    if (userFishTankInfo) {
        OfferAccessorySlot(*userFishTankInfo);
    }
}

void FishTankAccessoryViewControl::LeftClick() {
    QXDebug::Log("上一个");
    // Being above 0 rules out both the first accessory and `kNone`.
    if (select > 0) {
        Choose(select - 1);
    }
}

void FishTankAccessoryViewControl::RightClick() {
    QXDebug::Log("下一个");
    // With nothing chosen, -1 + 1 = 0, so this arrow chooses the first accessory if there is one.
    // On an empty list 0 < 0 fails and nothing happens.
    if (select + 1 < AccessoryCount()) {
        Choose(select + 1);
    }
}

void FishTankAccessoryViewControl::PutClick() const {
    SendAnalyticsEvent("Decoration_Display");
    QXDebug::Log("放入" + std::to_string(select));
    // The upper bound is checked at the tap as well, because the list is the tank record's own
    // while `select` is settled only by a rebuild or a choice.
    if (select != kNone && select < AccessoryCount()) {
        SendPlacement(Chosen(), true);
    }
}

void FishTankAccessoryViewControl::ReceiveClick() const {
    SendAnalyticsEvent("Decoration_Hide");
    QXDebug::Log("收起" + std::to_string(select));
    if (select != kNone && select < AccessoryCount()) {
        SendPlacement(Chosen(), false);
    }
}

// An effect below 1 is a share. Deliberately, a tank whose table row lists no effect for the milestone shows no tip
// for it, where reading the missing entry would fail the tap.
void FishTankAccessoryViewControl::ButtonsClick() const {
    if (!userFishTankInfo) {
        return;
    }
    // Taking the value outright relies on each milestone's object being named by its number.
    const int milestone = ParseInt(EventSystem::CurrentSelected()->Parent()->Name()).value();
    const std::vector<float>& effects = userFishTankInfo->FishTankEffectTypeValue;
    if (milestone < 1 || milestone > std::ssize(effects)) {
        return;
    }
    const float effect = effects[milestone - 1];
    // 0.25 becomes 25 with a percent sign, while exactly 1 already counts as a plain amount.
    const std::string amount = effect < 1 ? FormatNumber(effect * 100) + "%" : FormatNumber(effect);
    View().ShowFishTankEffectType(userFishTankInfo->FishTankEffectType + amount);
}

// Only posts the message that asks for the closing; the screen's state is cleared in
// `onViewControlDisable`.
void FishTankAccessoryViewControl::ExitClick() {
    SendAnalyticsEvent("Decorationicon_Close");
    PostToClient(Close_FishTank_Accessoty_View_Msg);
}

}  // namespace marlune
