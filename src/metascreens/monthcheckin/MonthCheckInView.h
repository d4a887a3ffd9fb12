// The widgets of the monthly check-in.
#pragma once

#include <map>

#include "core/ui/ViewBase.h"
#include "metascreens/monthcheckin/IMonthCheckInView.h"

namespace marlune {

class MonthCheckInView : public ViewBase<IMonthCheckInView> {
public:
    // How full the bar is after so many days. It reaches each slot on the day that the slot needs.
    static float FillAfter(int days, const std::vector<int>& thresholds);

    void SetItemInfo(int index, const std::string& day, std::shared_ptr<Picture> icon, Action action) override;
    void SetItemInfo(int index, bool isUnLock, bool isReceive) override;
    void SetGridInfo(int index, std::shared_ptr<Picture> icon, const std::string& num) override;
    void SetGridInfo(int day, bool isSigned, Action action) override;
    void SetGridInfo(int day) override;
    void SetCheckIn(const std::vector<int>& arr) override { checkIn = arr; }
    void SetCheckInValue(int num) override;
    void SetMakeUpStatus(bool canMakeUp) override;
    void SetMakeUpInfo(int num, int type) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    Ref<SceneObject> FindSlot(int index) const;

    Ref<Button> m_CheckIn;
    Ref<Button> m_MakeUp;
    std::map<int, Ref<SceneObject>> gridDic;
    // How the month was last marked.
    int checkInValue = -1;
    bool isCheckIn = false;
    std::vector<int> checkIn;
};

}  // namespace marlune
