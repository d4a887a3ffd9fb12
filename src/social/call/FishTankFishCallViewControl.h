// Breeds a new fish from one of the player's and a partner's: choose the kind of partner, wait, and receive the fish.
// The state is the server's. The screen shows the one it finds on opening, and moves on by itself from there.
#pragma once

#include "core/ui/ScreenSlot.h"
#include "core/ui/ViewBaseControl.h"
#include "data/player/UserAllFishCallData.h"
#include "social/call/IFishTankFishCallView.h"

namespace marlune {

class ActionResult;

class FishTankFishCallViewControl : public ViewBaseControl<IFishTankFishCallView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    // A call that the store lacks has not started.
    UserFishCallInfo CurrentCall() const;
    void UpdateCallFishInfo();
    void UpdateCallFriendInfo();
    void OnMatched(const ActionResult& reply);
    void OnMatchEnd();
    void OfferAnotherTank();

    void FriendMatchClick() const;
    void RandomMatchClick() const;
    void Match(CallPartnerType partnerType) const;
    void ReceiveFish() const;
    void AddFriendClick() const;
    void ExitClick();

    int soleId = 0;
    int fishSoleId = 0;
    int fishTankSoleId = 0;
    UserFishCallInfo userFishCallInfo;
    // Copies of the partner's entry.
    CallPartnerType call_friendType = CallPartnerType::None;
    int exsitUser = 0;
    std::string randomHeadIron;
    std::string randomOutsideUserId;
    int randomUserId = 0;
    ScreenSlot m_MovePopup{ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankMoveView};
};

}  // namespace marlune
