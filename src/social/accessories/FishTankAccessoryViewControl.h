// Lists the accessories of the tank on show, and asks the server to put them in or take them back. The screen is
// rebuilt when the tank's record changes; the replies' toasts are the heads-up display's.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "data/player/SharedList.h"
#include "social/accessories/IFishTankAccessoryView.h"

namespace marlune {

struct UserFishTankInfo;

class FishTankAccessoryViewControl : public ViewBaseControl<IFishTankAccessoryView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;
    static constexpr int kNone = -1;

    static int GetFishTankId();
    // The tank record's own list, which this screen sorts in place.
    SharedList<UserAccessoryInfo>& userAccessoryInfos() const;
    int AccessoryCount() const { return static_cast<int>(userAccessoryInfos().size()); }
    UserAccessoryInfo& Chosen() const { return *userAccessoryInfos().at(select); }

    void UpdatePanel();
    void ShowNoTank();
    void OpenAccessoryPanel();
    void ShowAccessoryGrid();
    void ShowCell(int index);
    void ShowAccessoryInfo();
    void Choose(int index);
    void SetNoNew();
    void SetAllItemNotNew();

    void GridClick(int index);
    void AddGridClick(int index) const;
    void LeftClick();
    void RightClick();
    void PutClick() const;
    void ReceiveClick() const;
    void ButtonsClick() const;
    static void ExitClick();

    // None when the tank that the screen opened for is not among the player's tanks.
    std::shared_ptr<UserFishTankInfo> userFishTankInfo;
    mutable SharedList<UserAccessoryInfo> m_NoAccessories;
    int fishTankId = 0;
    // The accessory last tapped, which a rebuild chooses again. The arrows do not change it.
    int soleId = kNone;
    int select = kNone;
    // Multi-select mode, which nothing turns on yet.
    bool showToggle = false;
    bool allNotNew = true;
};

}  // namespace marlune
