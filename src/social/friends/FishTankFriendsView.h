// Three tabs: friends, applications and search, the last two beside the recommendations. Every list is a filter, by
// kind, over the friend store's own list, which this edits in place. FriendLists.cpp keeps rows and entries in step.
#pragma once

#include "core/ui/ViewBase.h"
#include "social/friends/FriendRows.h"
#include "social/friends/IFishTankFriendsView.h"

namespace marlune {

class InputField;
class Text;
class Toggle;

class FishTankFriendsView : public ViewBase<IFishTankFriendsView> {
public:
    using Kind = AllEnum::FriendType;

    static constexpr int FriendNumberLimit = UserAllFriendInfo::kMostFriends;

    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override;
    void InputFieldAddAction(const std::string& name, std::function<void(const std::string&)> action) override;
    void SearchButtonClick() override;
    void OpenFriendPanel() override;
    void OpenApplyPanel() override;
    void OpenSearchPanel() override;
    void HideRemoveButton() override;
    void SendRemoveFriendMessageToServer() override;
    void RemoveFriendComplite(bool arg) override;
    void SetFriendListByType(Kind type) override;
    void ClearSingleList(Kind type, bool isRemoveList) override;
    void SwitchRecommendFriend() override;
    bool TryGetFriendInfo(int friend_id, std::shared_ptr<UserFriendInfo>& info) const override;
    SharedList<UserFriendInfo>& GetAllFriendList() const override { return AllFriendList->FriendInfoList; }
    void RemoveFriendByList(const std::vector<int>& removeList) override;
    void UpdateFriendMessage() override;
    void RemoveApplyItem() override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    using Entry = std::shared_ptr<UserFriendInfo>;

    void FindLists();
    void ShowTab(const Ref<SceneObject>& panel) const;
    void SetMessageTip() const;
    void AfterRowsChanged() const;

    bool CanAddFriend() const { return FriendDic.Count() < FriendNumberLimit; }
    SharedList<UserFriendInfo> EntriesOf(Kind type) const;
    void RemoveRow(Kind type, int userId);
    void RemoveItem(const Entry& entry);
    void CheckListSingle(Kind type);

    void AddOnClick(Kind type, const Entry& entry, SceneObject& row);
    void WireFriendRow(const Entry& entry, const SceneObject& row);
    void ShowRemoveButton(const Entry& entry, Vec3 beside);
    bool RefuseWhenFull(Button& pressed) const;
    void ApplyTo(const Entry& entry);
    void AnswerApplication(const Entry& entry, bool isAgreed);

    // The record that holds the shared list; null until the first showing.
    std::shared_ptr<UserAllFriendInfo> AllFriendList;
    // The rows of each kind, by user id; they outlast a hiding. No rows are ever drawn for Search_Local.
    FriendRows FriendDic;
    FriendRows ApplyDic;
    FriendRows Search_ServerDic;
    FriendRows Search_LocalDic;
    FriendRows RecommendDic;
    // None for a kind that has no rows.
    FriendRows* RowsOf(Kind type);
    const FriendRows* RowsOf(Kind type) const;
    Entry remove_target_info;
    Entry apply_target_info;

    Ref<SceneObject> FriendPanel;
    Ref<SceneObject> tip_friend;
    Ref<SceneObject> grid_friend;
    Ref<SceneObject> ApplyPanel;
    Ref<SceneObject> tip_apply;
    Ref<SceneObject> grid_apply;
    Ref<SceneObject> SearchPanel;
    Ref<SceneObject> tip_search;
    Ref<SceneObject> grid_search;
    Ref<SceneObject> RecommendPanel;
    Ref<SceneObject> tip_recommend;
    Ref<SceneObject> grid_recommend;
    Ref<SceneObject> item_friend;
    Ref<SceneObject> item_apply;
    Ref<SceneObject> item_addfriend;
    Ref<Text> Friend_Number;
    Ref<SceneObject> Search_Bottom;
    Ref<InputField> Search_InputField;
    Ref<SceneObject> m_Tabs;
    Ref<SceneObject> remove_button;
    Ref<SceneObject> hide_remove_button;
    Ref<Button> get_all_power;
    Ref<Button> send_all_power;
};

}  // namespace marlune
