/*
 * Fills the panels of a fish call on the controller's orders and reports back when the wait is
 * over. Awake wires the buttons and remembers the face and words for an unknown partner; each
 * enable prepares a fresh match and puts them back. Countdown values go through SetCallFishTime to
 * both time texts, and the one that ends the wait raises m_OnMatchEnd, on which the controller
 * sets the fish model and the end panel. From SetFishModel on, onViewUpdate turns the preview
 * until the next enable.
 */
#include "social/call/FishTankFishCallView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/TimerManager.h"
#include "core/resource/HeadIcons.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/call/FishTankFishCallViewControl.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

using AllEnum::FishCallType;

constexpr float kTurnDegreesPerSecond = 50;
constexpr const char* kEndHead = "End/BG/HeadBar/HeadIcon";
constexpr const char* kEndMessage = "End/BG/friendMsg";
constexpr std::pair<const char*, const char*> kButtons[] = {
    {"Exit", "Exit/Exit"},         {"Friend", "Start/Func/Friend"},   {"Random", "Start/Func/Random"},
    {"Receive", "End/BG/Receive"}, {"AddFriend", "End/BG/AddButton"}, {"Tip", "Start/Tip"},
};

// A share of 0.25 comes out as 25; the callers add the percent sign.
std::string Percent(float share) {
    return FormatNumber(share * 100);
}

}  // namespace

void FishTankFishCallView::SetFishCallType(FishCallType callType) {
    Child("Start").SetActive(callType == FishCallType::Start);
    Child("Calling").SetActive(callType == FishCallType::Calling);
    Child("End").SetActive(callType == FishCallType::End);
    // The inner parts are reset whatever the state, because a tap on a partner button hides "Func"
    // and a match shows "Random" and the partner's icon.
    Child("Start/Random").SetActive(false);
    Child("Start/Func").SetActive(true);
    Child(kPartnerIcon).SetActive(false);
    Child("Exit").SetActive(true);
}

void FishTankFishCallView::EventAddAction(const std::string& name, Action action) {
    if (name == "OnMatchEnd") {
        m_OnMatchEnd.Add(this, std::move(action));
    }
}

void FishTankFishCallView::SetProbabilityInfo(float friendShare, float accessory, float activity, float special) {
    // The headline is the plain sum of the bonuses: 0.1 + 0.05 + 0 + 0.1 is shown as 25%.
    Require<Text>("Start/Tip/BG/Value/Text").SetText(Percent(friendShare + accessory + activity + special) + "%");
    Require<Text>("Start/Tip/BG/Info")
        .SetText(fmt::format("好友加成：{0}%\n摆件加成：{1}%\n活动加成：{2}%\n特殊加成：{3}%", Percent(friendShare),
                             Percent(accessory), Percent(activity), Percent(special)));
}

void FishTankFishCallView::SetFishModel(int fishId) {
    m_Preview.Show(fishId);
    m_IsTurning = true;
}

void FishTankFishCallView::SetFriendInfo(const std::string& headicon, const std::string& friendId_outside) {
    // Both values are needed. If either is empty, the head falls back to icon 1 and the message
    // says "null" for the id.
    const bool isKnown = !headicon.empty() && !friendId_outside.empty();
    ShowPicture(Object(), kEndHead, GetHeadIcon(isKnown ? headicon : "1"));
    Require<Text>(kEndMessage).SetText("您跟玩家ID: " + (isKnown ? friendId_outside : "null") + "共同召唤了新的鱼");
}

void FishTankFishCallView::SetCallFishTime(int second) {
    ShowTime(std::max(second, 0));
    // Negative values are displayed as 0, but only 0 and -1 end the wait. The listeners run first,
    // then the countdown is stopped.
    if (second == 0 || second == -1) {
        m_OnMatchEnd.Raise();
        TimerManager::Instance().StopTimeIEnumerator(AllEnum::Timer::Call);
    }
}

void FishTankFishCallView::SetFishImage(int fishId) {
    ShowPicture(Object(), "Result/Fish/Image", FishIcon(fishId));
}

void FishTankFishCallView::OnShowComplete() {
    ViewBase::OnShowComplete();
    // The bowl is measured in world units, so this waits for the end of the showing, when the
    // screen has its final place and size.
    MeasureBallArea();
}

void FishTankFishCallView::onViewAwake() {
    SetViewControl<FishTankFishCallViewControl>();
    // Taken before SetFriendInfo can overwrite them, since ShowNoPartner needs the originals at
    // each opening.
    m_NoPartnerHead = Require<Image>(kEndHead).picture;
    m_NoPartnerMessage = Require<Text>(kEndMessage).GetText();
    for (const auto& [name, path] : kButtons) {
        NameButton(name, path).onClick.Add(PlayClickSound);
    }
    for (const char* partnerButton : {"Friend", "Random"}) {
        // One tap hides both choices, so a second request cannot be made from them until
        // SetFishCallType shows them again.
        ButtonAddAction(partnerButton, [this] { Child("Start/Func").SetActive(false); });
    }
    ButtonAddAction("Tip", [this] { Child("Start/Tip/BG").SetActive(!Child("Start/Tip/BG").IsActiveSelf()); });
}

void FishTankFishCallView::onViewEnable() {
    // This has to come first: it loads m_FriendHeads, which decides on the next line whether a
    // friend match can be chosen.
    PrepareMatch();
    Require<Button>("Start/Func/Friend").SetInteractable(!m_FriendHeads.empty());
    m_Preview.Open();
    m_IsTurning = false;
    Child("Result/Person").DestroyChildren(1);
    Child("Start/Tip/BG").SetActive(false);
    Child("Result").SetActive(true);
    ShowNoPartner();
}

void FishTankFishCallView::onViewUpdate() {
    if (m_IsTurning) {
        // Scaled by the frame time to keep the speed even: a frame of 0.02 seconds turns the fish
        // by one degree.
        m_Preview.Turn(kTurnDegreesPerSecond * Time::DeltaTime());
    }
}

void FishTankFishCallView::onViewDisable() {
    m_Preview.Close();
}

void FishTankFishCallView::ShowNoPartner() {
    Require<Image>(kEndHead).picture = m_NoPartnerHead;
    Require<Image>(kPartnerIcon).picture = m_NoPartnerHead;
    Require<Text>(kEndMessage).SetText(m_NoPartnerMessage);
}

// In words, the minute that has begun counts as a whole one.
void FishTankFishCallView::ShowTime(int second) const {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, which the sentence below gives as 1
    // hour and 3 minutes.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(second)};
    Require<Text>("Calling/Tip/Text").SetText(CallTimeText(second));
    Require<Text>("Calling/Info/Text")
        .SetText(fmt::format("召唤完成还需要{0}小时{1}分钟", time.hours().count(), time.minutes().count() + 1));
}

}  // namespace marlune
