// Syncs the friend store when the screen opens, and turns the store's events and the server's replies into redraws and
// toasts. Search results and recommendations are merged here, since they last only while the screen shows them.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "social/friends/IFishTankFriendsView.h"

namespace marlune {

class FishTankFriendsViewControl : public ViewBaseControl<IFishTankFriendsView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    // Both count the tap before they act.
    void BindButton(const std::string& name, const char* eventId, Action action);
    void FriendToggleOnValueChange(bool isOn) const;
    void ApplyToggleOnValueChange(bool isOn) const;
    void SearchToggleOnValueChange(bool isOn) const;
    void OpenTab(bool isOn, const char* eventId, void (IFishTankFriendsView::*open)()) const;

    void MergeStrangers(const Message& msg, AllEnum::FriendType type);
    void SearchClick() const { View().SearchButtonClick(); }
    void RemoveButtonClick() const { View().SendRemoveFriendMessageToServer(); }
    void HideRemoveButtonClick() const { View().HideRemoveButton(); }
    void SwitchRecommendClick();
    static void CloseButtonClick();
    // Nothing is searched until the button is pressed.
    static void LocalSearchOnValueChange(const std::string&) {}
};

}  // namespace marlune
