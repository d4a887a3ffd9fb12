// The widgets of the purchase popup.
#pragma once

#include "core/ui/ViewBase.h"
#include "metascreens/purchase/ICommonShopView.h"

namespace marlune {

// Holds the state behind the popup's labels; the limits of the count are the control's concern.
class CommonShopView : public ViewBase<ICommonShopView> {
public:
    void EventTriggerAddAction(const std::string& name, Action action) override;
    void SetInfo(const Offer& offer) override;
    int GetNum() const override { return m_Count; }
    void SetNum(int num) override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    // A new showing must not inherit the count of the last one.
    void onViewEnable() override { SetNum(1); }

    Ref<SceneObject> m_Panel;
    // The price of one piece, from the last SetInfo.
    float price = 0;
    int m_Count = 1;
};

}  // namespace marlune
