// Shows the rewards in the blackboard's two MONTH_CHENK_IN records, and asks the server for today's status and then for
// that of the three slots. It signs, makes up for a missed day and claims a slot.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "metascreens/monthcheckin/IMonthCheckInView.h"
#include "net/ActionParam.h"

namespace marlune {

class MonthCheckInViewControl : public ViewBaseControl<IMonthCheckInView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void UpdatePanel();
    void InitCheckInInfo();
    void SetMonthStatus();
    void MarkToday(int daysSigned, bool isSignedToday);
    void SetMonthValueStatus(const RecordList& list);
    void CheckIn();
    void MakeUpClick();
    void ReceiveCheckInValue(int slot);
    void ExitClick();

    // The server's status of each slot, in their order.
    RecordList monthValueList;
    // The slot whose reward was last asked for.
    int index = 0;
};

}  // namespace marlune
