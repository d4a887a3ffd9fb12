// The friends screen, as its controller sees it. Its buttons are "CloseButton", "SearchButton",
// "SwitchRecommendButton", "RemoveButton", "HideRemoveButton", "GetPowerButton" and "SendPowerButton".
#pragma once

#include "core/ui/IViewBase.h"
#include "data/player/UserAllFriendsData.h"

namespace marlune {

class IFishTankFriendsView : public IViewBase {
public:
    // "FriendToggle", "ApplyToggle" or "SearchToggle".
    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    // "Search_InputField"
    virtual void InputFieldAddAction(const std::string& name, std::function<void(const std::string&)> action) = 0;

    virtual void SearchButtonClick() = 0;
    virtual void OpenFriendPanel() = 0;
    virtual void OpenApplyPanel() = 0;
    virtual void OpenSearchPanel() = 0;

    virtual void HideRemoveButton() = 0;
    virtual void SendRemoveFriendMessageToServer() = 0;
    virtual void RemoveFriendComplite(bool arg) = 0;

    // Adds the rows that the entries of a kind lack. It neither changes nor removes a row.
    virtual void SetFriendListByType(AllEnum::FriendType type) = 0;
    // Removes the rows of a kind, and with `isRemoveList` its entries too.
    virtual void ClearSingleList(AllEnum::FriendType type, bool isRemoveList) = 0;
    // Fetches recommendations when none are shown.
    virtual void SwitchRecommendFriend() = 0;
    virtual bool TryGetFriendInfo(int friend_id, std::shared_ptr<UserFriendInfo>& info) const = 0;
    virtual SharedList<UserFriendInfo>& GetAllFriendList() const = 0;
    virtual void RemoveFriendByList(const std::vector<int>& removeList) = 0;
    // Fills the friends' rows again.
    virtual void UpdateFriendMessage() = 0;
    // Removes the application that was answered last.
    virtual void RemoveApplyItem() = 0;

protected:
    ~IFishTankFriendsView() = default;
};

}  // namespace marlune
