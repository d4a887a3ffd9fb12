// A level's top bar: the moves or time left, the score and its stars, what is still to collect, and the way out.
#pragma once

#include "level/LevelWidgets.h"

namespace marlune {

class IGameInfoView : public IViewBase {
public:
    virtual void InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) = 0;
    virtual void UpdateMovesText(int moves) = 0;
    virtual void UpdateTimeText(int seconds) = 0;
    virtual void UpdateSorcesText(int score) = 0;
    // Pops a target's icon, and then lowers its count.
    virtual void UpdateConditionItem(int index, int count) = 0;
    // Of a target's icon. An index outside the slots gives the origin, and the view's own object.
    virtual Vec3 GetConditionItemPos(int index) = 0;
    virtual SceneObject& GetConditionItemTransfrom(int index) = 0;
    virtual void SetExitBtnOnClick(Action handler) = 0;
    virtual void InitStarDisplay(int first, int second, int third) = 0;
    // Shows the targets in the open, and then flies them to their places.
    virtual void OpenConditionHimt() = 0;
    virtual Vec3 GetMovesOrTimeTxtPos() = 0;
};

}  // namespace marlune
