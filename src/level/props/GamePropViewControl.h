// Flies the props that were bought before the level onto the board, and starts and cancels the two energy props, whose
// work GamePropManager does. The stored stacks stay as they are until the level's result reports the uses.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "engine/routine/Routine.h"
#include "level/props/IGamePropView.h"

namespace marlune {

class PieceDefinition;

class GamePropViewControl : public ViewBaseControl<IGamePropView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;
    enum class Ending { Used, Cancelled };

    void onViewControlEnable() override;

    void GetAllGWProp();
    Routine OpenGWPropEffect();
    void LaunchGWProps();
    void LaunchSpecial(AllEnum::GamePropType prop, PieceDefinition& type);

    void GetAllGNPropNum();
    void OnGNPropClickListener();
    void OnPropTapped(AllEnum::GamePropType type, const char* eventId);
    void OnSwitchTapped();
    bool IsCanUserProp(AllEnum::GamePropType type) const;
    void UseGNPorp(AllEnum::GamePropType type);
    void UseGNPropOver(AllEnum::GamePropType type, Ending ending);

    GWPropFlags m_GW_PropArr{};
    GNPropCounts m_GN_PropNumArr{};
    bool m_IsUsingProp = false;
    AllEnum::GamePropType m_UsingPorpType{};
};

}  // namespace marlune
