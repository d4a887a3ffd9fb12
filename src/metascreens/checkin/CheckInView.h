// The widgets of the new player's check-in.
#pragma once

#include "core/ui/ViewBase.h"
#include "metascreens/checkin/ICheckInView.h"

namespace marlune {

class CheckInView : public ViewBase<ICheckInView> {
public:
    void SetCheckInInfo(int index, std::shared_ptr<Picture> icon, int num) override;
    void SetCheckInDay(int day, bool isCheckIn, Action action) override;

private:
    void onViewAwake() override;
    // Paints a cell that is not open, as signed or as still to come.
    void SetCheckIn(int index, bool isCheckIn) const;
    void OpenDay(int index, Action action);

    // Holds the grid's children in their order, so a position is a day's index. Empty until
    // onViewAwake.
    std::vector<Ref<SceneObject>> checkInList;
};

}  // namespace marlune
