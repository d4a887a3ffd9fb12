// One panel for each state of a fish call, with the player's fish and the partner on either side of a bowl of balls.
// FishCallMatch.cpp has the strip of heads and the animation that plays when a partner is found.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/base/Event.h"
#include "social/call/IFishTankFishCallView.h"
#include "tankscreens/common/FishPreview.h"

namespace marlune {

class Picture;

class FishTankFishCallView : public ViewBase<IFishTankFishCallView> {
public:
    void SetFishCallType(AllEnum::FishCallType callType) override;
    void RandomMatch(int second) override;
    void EventAddAction(const std::string& name, Action action) override;
    void SetProbabilityInfo(float friendShare, float accessory, float activity, float special) override;
    void SetFishModel(int fishId) override;
    void SetFriendInfo(const std::string& headicon, const std::string& friendId_outside) override;
    void SetLastMatchAvatar(int icon) override;
    void SetAvatarLiatByCallType(CallPartnerType callType) override;
    void SetCallFishTime(int second) override;
    void SetFishImage(int fishId) override;

    void OnShowComplete() override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewUpdate() override;
    void onViewDisable() override;

private:
    // The partner's head, which the match brings in.
    static constexpr const char* kPartnerIcon = "Result/Person/Icon";

    void ShowTime(int second) const;
    // The screen is kept between openings, so each one starts without the partner of the last.
    void ShowNoPartner();
    void PrepareMatch();
    void MeasureBallArea();
    Routine PlayMatch();
    void LaunchBall(SceneObject& ball);
    void LandBall(SceneObject& ball);

    Event<> m_OnMatchEnd;
    FishPreview m_Preview{{.rigName = "Call", .position = {200, 200, -200}}};
    bool m_IsTurning = false;
    // The screen's own face and words for a call whose partner is not known.
    std::shared_ptr<Picture> m_NoPartnerHead;
    std::string m_NoPartnerMessage;

    std::vector<int> m_FriendHeads;
    std::vector<int> m_RandomHeads;
    std::vector<Ref<SceneObject>> m_StripItems;
    bool m_HasMatched = false;
    // The seconds that the call had left when the match began.
    int matchingSecond = 0;

    // The balls fly within `dis` of the middle of their bowl, in world units.
    Vec3 m_BowlMiddle{0};
    float dis = 0;
    int m_BallsInFlight = 0;
};

}  // namespace marlune
