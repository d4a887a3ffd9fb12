// The crystal summon, as its controller sees it. Its buttons are "Exit", "Tip", "Single", "Multiple" and "Share".
// A pool is the number of an AllEnum::FishCrystal, or 0 for none.
#pragma once

#include <vector>

#include "core/ui/IViewBase.h"
#include "data/DataEnums.h"
#include "engine/base/DateTime.h"

namespace marlune {

struct RewardInfo;

class IFishCrystalView : public IViewBase {
public:
    using PoolAction = std::function<void(int pool)>;

    // "SwitchFishCrystal" is raised when a pool comes to rest in the middle, and "SwitchReward" when the preview needs
    // a pool's rewards.
    virtual void EventAddAction(const std::string& name, PoolAction action) = 0;
    virtual int GetFishCrystalCallType() const = 0;
    virtual void SwitchFishCrystalByName(AllEnum::FishCrystal pool) = 0;
    // `time` is what is left until the free draw.
    virtual void SetCallInfo(int pool, const std::string& name, int singlePrice, int tenPrice,
                             const std::string& ruleText, TimeSpan time) = 0;
    virtual bool GetIsFree() const = 0;
    virtual void CreateRewardItem(const std::vector<RewardInfo>& rewards) = 0;
    virtual void ShowResultInfo(const std::vector<RewardInfo>& rewards) = 0;
    virtual void SetFriendNum(int points) = 0;
    virtual void UpdateAdNum() = 0;

protected:
    ~IFishCrystalView() = default;
};

}  // namespace marlune
