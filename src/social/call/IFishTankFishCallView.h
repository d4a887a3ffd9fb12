// The fish call, as its controller sees it. Its buttons are "Exit", "Friend", "Random", "Receive" and "AddFriend".
#pragma once

#include "core/ui/IViewBase.h"
#include "data/DataEnums.h"

namespace marlune {

// Whom a fish is called with, by the server's numbers.
enum class CallPartnerType { None, Friend, Random };

class IFishTankFishCallView : public IViewBase {
public:
    virtual void SetFishCallType(AllEnum::FishCallType callType) = 0;
    // Plays the match, at most once in a showing, and ends on the waiting panel with so many seconds left.
    virtual void RandomMatch(int second) = 0;
    // "OnMatchEnd" is raised when the wait is over.
    virtual void EventAddAction(const std::string& name, Action action) = 0;
    // Each bonus is a share, where 1 is 100 %.
    virtual void SetProbabilityInfo(float friendShare, float accessory, float activity, float special) = 0;
    virtual void SetFishModel(int fishId) = 0;
    virtual void SetFriendInfo(const std::string& headicon, const std::string& friendId_outside) = 0;
    // The strip stops on its last head, so that one is the partner's.
    virtual void SetLastMatchAvatar(int icon) = 0;
    // Appends the heads of possible partners to the strip.
    virtual void SetAvatarLiatByCallType(CallPartnerType callType) = 0;
    virtual void SetCallFishTime(int second) = 0;
    virtual void SetFishImage(int fishId) = 0;

protected:
    ~IFishTankFishCallView() = default;
};

}  // namespace marlune
