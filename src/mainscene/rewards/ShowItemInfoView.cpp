/*
 * Plays the reward popup from the first entry popping in to the last one leaving.
 * SetShowItemInfoList clones one entry per reward and starts a routine that shows them in turn and
 * only then lets the backdrop collect them. A tap starts a second routine, which sends currencies
 * flying and shrinks everything else. Finished animations take entries out of
 * ShowItemInfoGridList, and the empty list is the signal to post the closing messages.
 */
#include "mainscene/rewards/ShowItemInfoView.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "core/ui/ItemIcon.h"
#include "data/tables/PropData.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscene/rewards/ShowItemInfoViewControl.h"
#include "mainscene/wealth/Currency.h"

namespace marlune {
namespace {

// Used for popping in and for shrinking away.
constexpr float kScaleSeconds = 0.5f;
constexpr double kSecondsBetweenEntries = 0.3;
constexpr int kFlyingIcons = 10;
// In world units along each axis; at 75 canvas pixels to the unit the icons scatter over most of the screen.
constexpr float kBurstReach = 10;
constexpr float kBurstSeconds = 0.4f;
constexpr float kFlightSeconds = 0.6f;

// A null result means that the reward has no counter to fly to, so its entry shrinks instead.
const Currency* CurrencyOf(AllEnum::AssetsType type) {
    switch (type) {
        case AllEnum::AssetsType::Energy:
            return &kEnergyCurrency;
        case AllEnum::AssetsType::Gold:
            return &kCoinCurrency;
        case AllEnum::AssetsType::Crystal:
            return &kCrystalCurrency;
        default:
            return nullptr;
    }
}

void FillEntry(const SceneObject& entry, const ShowItemInfo& item) {
    std::shared_ptr<Picture> icon;
    // GetItemSprite fills icon, so it has to run before ShowItemIcon.
    const bool isScale = item.GetItemSprite(icon);
    ShowItemIcon(entry, icon, isScale, item.ImageId);
    entry.Require<Text>("Text").SetNumber(item.Number);
}

Vec3 RandomBurst() {
    return {Random::Range(-kBurstReach, kBurstReach), Random::Range(-kBurstReach, kBurstReach),
            Random::Range(-kBurstReach, kBurstReach)};
}

}  // namespace

void ShowItemInfoView::SetShowItemInfoList(const std::vector<ShowItemInfo>& list) {
    // A scene switch may have closed the popup before its rewards were collected.
    DestroyEntries();
    // A tap must not collect entries that are still popping in; the showing routine adds the
    // handler again at its end.
    m_Backdrop->onClick.Remove(this, &ShowItemInfoView::ShowItemInfoListFly);

    // Kept in the same order as the entries, since the collecting finds an entry's type by its
    // index.
    ShowItemInfoList = list;
    for (const ShowItemInfo& item : list) {
        SceneObject& entry = m_EntryTemplate->Clone(m_EntryTemplate->Parent());
        // The size is read before the entry is added, so the names run from "0".
        entry.SetName(std::to_string(ShowItemInfoGridList.size()));
        ShowItemInfoGridList.emplace_back(entry);
        FillEntry(entry, item);
    }
    StartRoutine(ShowItemInfoListOnEnable(), "ShowItemInfoListOnEnable");
}

void ShowItemInfoView::onViewAwake() {
    SetViewControl<ShowItemInfoViewControl>();
    m_Backdrop = Require<Button>("BG");
    m_Backdrop->onClick.Add(PlayClickSound);
    m_EntryTemplate = Child("Scroll/Grid/Item");
    m_EntryTemplate->SetActive(false);
}

// Every entry takes its place at once, unseen, so that none is pushed aside by those that come after it.
Routine ShowItemInfoView::ShowItemInfoListOnEnable() {
    QXDebug::Log("开始展示物品");
    for (const Ref<SceneObject>& entry : ShowItemInfoGridList) {
        entry->SetLocalScale(Vec3(0));
        entry->SetActive(true);
    }
    for (std::size_t index = 0; index < ShowItemInfoGridList.size(); ++index) {
        Tween::Scale(*ShowItemInfoGridList[index], Vec3(1), kScaleSeconds).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(kSecondsBetweenEntries);
    }
    // The last entry starts 0.3 s before this wait, so a tap counts 0.6 s after its start, when
    // its 0.5 s of growing are over. Three entries start at 0, 0.3 and 0.6 s and can be collected
    // from 1.2 s.
    co_await WaitSeconds(kSecondsBetweenEntries);
    m_Backdrop->onClick.Add(this, &ShowItemInfoView::ShowItemInfoListFly);
}

void ShowItemInfoView::ShowItemInfoListFly() {
    // A second tap would otherwise start the collecting again.
    m_Backdrop->onClick.Clear();
    IsComplete = false;
    StartRoutine(ShowItemInfoListDisable());
}

Routine ShowItemInfoView::ShowItemInfoListDisable() {
    QXDebug::Log("结束展示物品");
    // Asked for before the loop, because FlyToBar looks for the counter's icon inside that view.
    PostToClient(GameMessageDefine::Open_Common_Wealth_View_Msg);
    for (std::size_t index = 0; index < ShowItemInfoGridList.size(); ++index) {
        if (const Currency* currency = CurrencyOf(ShowItemInfoList[index].AssetsType)) {
            FlyToBar(*ShowItemInfoGridList[index], currency->name);
        } else {
            ShrinkAway(ShowItemInfoGridList[index]);
        }
    }
    // With no rewards the list is empty from the start and the popup closes at once.
    co_await WaitUntil([this] { return IsComplete || ShowItemInfoGridList.empty(); });
    IsComplete = true;
    ShowItemInfoListOnDestory();
}

void ShowItemInfoView::ShowItemInfoListOnDestory() {
    QXDebug::Log("销毁展示物品面板");
    PostToClient(GameMessageDefine::Close_Common_Wealth_View_Msg);
    PostToClient(GameMessageDefine::Close_Common_Show_Item_Info_Msg);
}

void ShowItemInfoView::FlyToBar(SceneObject& entry, const std::string& counter) {
    const SceneObject& target = Child("../../Top/WealthView(Clone)/Top/" + counter + "/Icon");
    const Vec3 start = entry.Position();
    // A tween still running on the entry must not go on after it is hidden.
    Tween::KillAllOf(entry);
    // Hidden but left in the list, so the closing waits for the flight of 0.4 + 0.6 = 1 s.
    entry.SetActive(false);
    for (int index = 0; index < kFlyingIcons; ++index) {
        const Ref<SceneObject> icon = target.Clone(Object());
        icon->SetName(std::to_string(index));
        icon->SetPosition(start);
        Sequence(*icon)
            .Append(Tween::Move(*icon, start + RandomBurst(), kBurstSeconds).SetEase(Ease::InOutQuad))
            .Append(Tween::Move(*icon, target.Position(), kFlightSeconds).SetEase(Ease::InOutQuad))
            .OnComplete(this, [this, icon] {
                icon->Destroy();
                // The first icon to arrive clears all the entries; for the others the list is
                // already empty. Shrinking entries are done by then, after 0.5 s.
                DestroyEntries();
            });
    }
}

// The reference is taken by value and captured, so it is still there to destroy the entry after
// the list has dropped its own.
void ShowItemInfoView::ShrinkAway(Ref<SceneObject> entry) {
    Tween::Scale(*entry, Vec3(0), kScaleSeconds).SetEase(Ease::InOutQuad).OnComplete(this, [this, entry] {
        std::erase(ShowItemInfoGridList, entry);
        entry->Destroy();
    });
}

void ShowItemInfoView::DestroyEntries() {
    // The member is emptied before the loop, so a waiting routine sees no half-cleared list.
    for (const Ref<SceneObject>& entry : std::exchange(ShowItemInfoGridList, {})) {
        entry->SetActive(false);
        entry->Destroy();
    }
}

}  // namespace marlune
