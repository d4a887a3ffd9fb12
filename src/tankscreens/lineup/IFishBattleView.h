// The line-up screen, as its controller sees it. Its one named button is "Exit".
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserBattleFishInfo;

class IFishBattleView : public IViewBase {
public:
    // Runs for a tap on an empty position, with its number, and for the "Battle" button, without one.
    using BattleAction = std::function<void(std::optional<int> position)>;
    using SwapAction = std::function<void(int startPos, int endPos)>;

    virtual void BattleAddAction(BattleAction action) = 0;
    virtual void ActionAddAction(SwapAction action) = 0;
    virtual void SetFishBattleInfo(const std::vector<std::shared_ptr<UserBattleFishInfo>>& slots) = 0;
    virtual void SetBattleButton(bool isHave) = 0;
    virtual void SetFishAllBattle(int value) = 0;

protected:
    ~IFishBattleView() = default;
};

}  // namespace marlune
