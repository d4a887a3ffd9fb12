#include "social/friends/FishTankFriendsView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/overlays/ToastManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/friends/FishTankFriendsViewControl.h"
#include "social/friends/FriendRequests.h"

namespace marlune {

void FishTankFriendsView::ToggleAddAction(const std::string& name, std::function<void(bool)> action) {
    if (const Ref<SceneObject> tab = m_Tabs->Find(name)) {
        tab->Require<Toggle>().onValueChanged.Add(this, std::move(action));
    }
}

void FishTankFriendsView::InputFieldAddAction(const std::string& name, std::function<void(const std::string&)> action) {
    if (name == "Search_InputField") {
        Search_InputField->onValueChanged.Add(this, std::move(action));
    }
}

void FishTankFriendsView::SearchButtonClick() {
    RecommendPanel->SetActive(false);
    Search_Bottom->SetActive(true);

    const std::string text = Search_InputField->GetText();
    Search_InputField->SetText("");
    Search_InputField->DropFocus();
    if (text.empty()) {
        ShowHappyToast("输入的内容不合法或为空");
        return;
    }
    ClearSingleList(Kind::Search_Server, true);
    friend_requests::Search(text);
}

void FishTankFriendsView::OpenFriendPanel() {
    ShowTab(FriendPanel);
    remove_button->SetActive(false);
    SetFriendListByType(Kind::Friend);
}

void FishTankFriendsView::OpenApplyPanel() {
    ShowTab(ApplyPanel);
    SetFriendListByType(Kind::Apply);
    SetFriendListByType(Kind::Recommend);
    SwitchRecommendFriend();
    CheckListSingle(Kind::Apply);
}

void FishTankFriendsView::OpenSearchPanel() {
    ShowTab(SearchPanel);
    Search_Bottom->SetActive(false);
    SetFriendListByType(Kind::Recommend);
    Search_InputField->SetText("");
    ClearSingleList(Kind::Search_Server, true);
    SwitchRecommendFriend();
}

void FishTankFriendsView::SwitchRecommendFriend() {
    if (m_Rows.at(Kind::Recommend).Count() == 0) {
        friend_requests::Recommend();
    }
    CheckListSingle(Kind::Recommend);
}

void FishTankFriendsView::HideRemoveButton() {
    remove_button->SetActive(false);
    hide_remove_button->SetActive(false);
    remove_target_info = nullptr;
}

void FishTankFriendsView::SendRemoveFriendMessageToServer() {
    if (remove_target_info) {
        friend_requests::Remove(remove_target_info->UserId);
    }
}

void FishTankFriendsView::onViewAwake() {
    SetViewControl<FishTankFriendsViewControl>();
    FindLists();
    m_Tabs = Child("Container/Func/ToggleGroup");
    Search_Bottom = SearchPanel->Child("Panel");
    Search_InputField = SearchPanel->Require<InputField>("Search_InputField");

    const auto addButton = [this](const char* name, const std::string& path) -> Button& {
        Button& button = NameButton(name, "Container/" + path);
        button.onClick.Add(PlayClickSound);
        return button;
    };
    addButton("CloseButton", "Func/Close_Button");
    addButton("SearchButton", "Panels/SearchPanel/SearchButton");
    addButton("SwitchRecommendButton", "Panels/RecommendPanel/tip/switch_button");
    remove_button = addButton("RemoveButton", "remove_button").Object();
    hide_remove_button = addButton("HideRemoveButton", "hide_remove_button").Object();
    get_all_power = addButton("GetPowerButton", "Panels/GetAllPowerBtn");
    send_all_power = addButton("SendPowerButton", "Panels/SendAllPowerBtn");
}

void FishTankFriendsView::onViewEnable() {
    AllFriendList = UserDataRoot::Instance().GetUserAllFriendsData().GetAllFriendInfo();
    DropRowsWithoutEntries();
    m_Tabs->Require<Toggle>("FriendToggle").SetOn(true);
    m_Tabs->Require<Toggle>("ApplyToggle").SetOn(false);
    m_Tabs->Require<Toggle>("SearchToggle").SetOn(false);
}

void FishTankFriendsView::FindLists() {
    FriendPanel = Child("Container/Panels/FriendPanel");
    ApplyPanel = Child("Container/Panels/ApplyPanel");
    SearchPanel = Child("Container/Panels/SearchPanel");
    RecommendPanel = Child("Container/Panels/RecommendPanel");

    SceneObject& item_addfriend = Child("BackGround/Item-Search");
    m_Rows = {
        {Kind::Friend, {Child("BackGround/Item-Fiend"), FriendPanel->Child("Grid")}},
        {Kind::Apply, {Child("BackGround/Item-Apply"), ApplyPanel->Child("Grid")}},
        {Kind::Search_Server, {item_addfriend, SearchPanel->Child("Panel/Container/Grid")}},
        {Kind::Search_Local, {}},
        {Kind::Recommend, {item_addfriend, RecommendPanel->Child("Panel/Grid")}},
    };
}

void FishTankFriendsView::ShowTab(const Ref<SceneObject>& panel) const {
    for (const Ref<SceneObject>& tab : {FriendPanel, ApplyPanel, SearchPanel}) {
        tab->SetActive(tab == panel);
    }
    RecommendPanel->SetActive(panel != FriendPanel);
    get_all_power->Object().SetActive(panel == FriendPanel);
    send_all_power->Object().SetActive(panel == FriendPanel);
}

void FishTankFriendsView::SetMessageTip() const {
    const int friends = m_Rows.at(Kind::Friend).Count();
    FriendPanel->Child("tip").SetActive(friends == 0);
    get_all_power->SetInteractable(friends > 0);
    send_all_power->SetInteractable(friends > 0);
    Require<Text>("Container/friendNumber").SetText(fmt::format("好友数 : {}/{}", friends, FriendNumberLimit));

    const bool hasApplications = m_Rows.at(Kind::Apply).Count() > 0;
    ApplyPanel->Child("tip").SetActive(!hasApplications);
    m_Tabs->Child("ApplyToggle/red_point").SetActive(hasApplications);
}

void FishTankFriendsView::AfterRowsChanged() const {
    FriendPanel->Require<ScrollView>().SetPosition(1);
    ApplyPanel->Require<ScrollView>().SetPosition(1);
    SetMessageTip();
}

}  // namespace marlune
