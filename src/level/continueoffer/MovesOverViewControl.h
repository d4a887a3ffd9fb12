// Grants more moves, or seconds, for an ad or for diamonds, and tells the level whether play goes on. The level closes
// the offer; from then on its buttons do nothing.
#pragma once

#include "core/ads/AdTypes.h"
#include "core/ui/ViewBaseControl.h"
#include "data/DataEnums.h"
#include "level/continueoffer/IMovesOverView.h"

namespace marlune {

class MovesOverViewControl : public ViewBaseControl<IMovesOverView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlEnable() override;

    bool IsOpen();
    // A button's action, which clicks and runs only while the offer is open.
    Action WhileOpen(void (MovesOverViewControl::*handler)());
    void GiveUp();
    void WatchAd();
    void OnAdEnded(AdResultType result);
    void PayDiamonds();
    void OnPaid(int result);

    // Copied from the level's rules when the offer opens.
    Pictures m_TargetPictures;
    std::vector<AllEnum::GameCollectElement> m_TargetElements;
    std::vector<int> m_TargetCounts;
    AllEnum::GameConditionType m_GameConditionType{};
    // The level is about collecting.
    bool m_IsAppointEntity = false;
    bool m_IsSpecialReward = false;
};

}  // namespace marlune
