// A strip of heads runs by and stops on the partner, who takes their place; then the balls whirl round their bowl.
#include "core/log/QXDebug.h"
#include "core/resource/HeadIcons.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "social/call/FishTankFishCallView.h"

namespace marlune {
namespace {

constexpr const char* kStrip = "Start/Random/Mask/Scroll/Grid";
constexpr const char* kStripScrollbar = "Start/Random/Mask/Scroll/Scrollbar";

// A minimum rather than an exact length. Friend heads are added a whole pass at a time, so 30
// friends give 30, 60, 90 and then 120 heads.
constexpr int kStripLength = 100;
constexpr int kHeadIconCount = 12;
// With the step below, 120 waits of 1/60 second make a scroll of about two seconds.
constexpr int kScrollSteps = 120;
constexpr double kScrollStepSeconds = 1.0 / 60;
constexpr float kPauseSeconds = 0.5f;
constexpr float kPartnerMoveSeconds = 0.25f;

constexpr int kBallTurns = 10;
constexpr float kBallFlightSeconds = 2;
constexpr int kBallDrawOrders = 7;

std::shared_ptr<Picture> HeadPicture(int icon) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_MS_HeadIcon, icon);
}

// All friends, pass after pass, until the strip is long enough.
std::vector<int> FriendHeads() {
    const auto friends = UserDataRoot::Instance().GetUserAllFriendsData().GetFriendInfos(AllEnum::FriendType::Friend);
    std::vector<int> heads;
    // Without the check for an empty list, a player who has no friends would loop here for ever,
    // as no pass would add a head.
    while (!friends.empty() && std::ssize(heads) < kStripLength) {
        for (const auto& player : friends) {
            heads.push_back(ParseInt(player->HeadIcon).value_or(1));
        }
    }
    return heads;
}

}  // namespace

void FishTankFishCallView::SetAvatarLiatByCallType(CallPartnerType callType) {
    const bool isRandom = callType == CallPartnerType::Random;
    if (!isRandom && (callType != CallPartnerType::Friend || m_FriendHeads.empty())) {
        Console::Error("匹配列表为空");
        return;
    }
    SceneObject& strip = Child(kStrip);
    int index = 0;
    for (const int head : isRandom ? m_RandomHeads : m_FriendHeads) {
        // The clones are named by number, so "Item" goes on naming the template alone.
        SceneObject& item = strip.Child("Item").Clone(strip);
        item.SetName(std::to_string(index++));
        item.Require<Image>().picture = HeadPicture(head);
        item.SetActive(true);
        m_StripItems.emplace_back(item);
    }
}

void FishTankFishCallView::SetLastMatchAvatar(int icon) {
    Require<Image>(kPartnerIcon).picture = HeadPicture(icon);
    // The partner's icon and the last head get the same picture, so PlayMatch can put one in the
    // place of the other without a visible change.
    if (!m_StripItems.empty()) {
        m_StripItems.back()->Require<Image>().picture = HeadPicture(icon);
    }
}

void FishTankFishCallView::RandomMatch(int second) {
    matchingSecond = second;
    ShowTime(matchingSecond);
    Child("Start/Random").SetActive(true);
    Require<Scrollbar>(kStripScrollbar).SetValue(0);
    // Only the first call after PrepareMatch finds false here. A second routine would launch the
    // balls again while they are still in flight.
    if (!std::exchange(m_HasMatched, true)) {
        StartRoutine(PlayMatch());
    }
}

void FishTankFishCallView::PrepareMatch() {
    m_FriendHeads = FriendHeads();
    // These heads are not cleared between openings, so they are drawn once and later openings skip
    // the loop.
    while (std::ssize(m_RandomHeads) < kStripLength) {
        m_RandomHeads.push_back(Random::Range(1, kHeadIconCount + 1));
    }
    Child(kStrip).DestroyChildren(1);
    m_StripItems.clear();
    m_HasMatched = false;
}

void FishTankFishCallView::MeasureBallArea() {
    const SceneObject& bowl = Child("BG/Ball");
    m_BowlMiddle = bowl.Position();
    // Half the bowl's width in world units: with the middle at x = 3 and the right edge at x = 5,
    // `dis` is 2 and the balls stay between 1 and 5. The same reach serves for y. Until this has
    // run, `dis` is 0 and each random point would be the middle itself.
    dis = bowl.ToWorld(Vec3(bowl.Size() / 2.0f, 0)).x - m_BowlMiddle.x;
}

Routine FishTankFishCallView::PlayMatch() {
    // There is no way out by this button while the match plays; LandBall brings it back with the
    // last ball.
    Child("Exit").SetActive(false);
    for (int step = 1; step <= kScrollSteps; ++step) {
        Require<Scrollbar>(kStripScrollbar).SetValue(static_cast<float>(step) / kScrollSteps);
        co_await WaitSeconds(kScrollStepSeconds);
    }
    co_await WaitSeconds(kPauseSeconds);

    SceneObject& partner = Child(kPartnerIcon);
    if (!m_StripItems.empty()) {
        // The icon starts where the last head stands and then slides to its own local zero, so the
        // head seems to leave the strip. The jump has to come before the tween starts.
        partner.SetPosition(m_StripItems.back()->Position());
    }
    partner.SetActive(true);
    Tween::LocalMove(partner, Vec3(0), kPartnerMoveSeconds);
    Child("Start/Random").SetActive(false);
    co_await WaitSeconds(kPauseSeconds);

    for (const Ref<SceneObject>& ball : Child("BG/Ball").Children()) {
        LaunchBall(*ball);
    }
}

void FishTankFishCallView::LaunchBall(SceneObject& ball) {
    std::vector<Vec3> path;
    for (int turn = 0; turn < kBallTurns; ++turn) {
        path.push_back(m_BowlMiddle + Vec3{Random::Range(-dis, dis), Random::Range(-dis, dis), 0});
    }
    // The path ends where the ball began, so the balls lie in their usual places once the flight
    // is over.
    path.push_back(ball.Position());

    // PlayMatch launches the balls in one loop without a wait, so the count is complete before the
    // first one lands and reaches zero with the last.
    ++m_BallsInFlight;
    Tween::Path(ball, std::move(path), kBallFlightSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this, flown = Ref<SceneObject>(ball)] { LandBall(*flown); });
}

// A call so short that it has ended meanwhile does not go back to waiting.
void FishTankFishCallView::LandBall(SceneObject& ball) {
    ball.SetSiblingIndex(Random::Range(0, kBallDrawOrders));
    if (--m_BallsInFlight == 0) {
        QXDebug::Log("OnComplete");
        Child("Start").SetActive(false);
        Child("Calling").SetActive(!Child("End").IsActiveSelf());
        Child("Exit").SetActive(true);
    }
}

}  // namespace marlune
