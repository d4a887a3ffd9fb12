/*
 * Runs a friends screen with tabs for friends, applications and search, the last two sharing a
 * panel of recommendations. Awake finds the objects and gives the lists their row template and
 * grid; enable fetches the friends and switches to the friend tab. The Open methods show a panel
 * first and then fill its lists, while searches, recommendations and removals go out through
 * friend_requests. RowsOf leads from a kind to its rows, and AfterRowsChanged brings the tips,
 * counts and buttons back in step with them.
 */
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
    // A name without a tab is passed over silently, so a misspelt one shows up only as a tab that
    // does not react.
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
    // Results take the place of the recommendations. OpenSearchPanel turns this round again.
    RecommendPanel->SetActive(false);
    Search_Bottom->SetActive(true);

    // Read before the field is emptied on the next line, or the search text would be lost.
    const std::string text = Search_InputField->GetText();
    Search_InputField->SetText("");
    Search_InputField->DropFocus();
    // Empty input sends no request and leaves the rows of the last search in place.
    if (text.empty()) {
        ShowHappyToast("输入的内容不合法或为空");
        return;
    }
    // The old rows go before the request is sent, so the answer does not mix with the results of
    // an earlier search.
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
    // The recommendations are filled in before SwitchRecommendFriend, which looks at their number
    // to decide whether to ask the server.
    SetFriendListByType(Kind::Recommend);
    SwitchRecommendFriend();
    CheckListSingle(Kind::Apply);
}

void FishTankFriendsView::OpenSearchPanel() {
    ShowTab(SearchPanel);
    // The result area stays hidden until SearchButtonClick shows it.
    Search_Bottom->SetActive(false);
    SetFriendListByType(Kind::Recommend);
    Search_InputField->SetText("");
    ClearSingleList(Kind::Search_Server, true);
    SwitchRecommendFriend();
}

void FishTankFriendsView::SwitchRecommendFriend() {
    // Asks the server only when there is nothing to show: with five rows present no request goes
    // out, with none it does.
    if (RecommendDic.Count() == 0) {
        friend_requests::Recommend();
    }
    CheckListSingle(Kind::Recommend);
}

void FishTankFriendsView::HideRemoveButton() {
    remove_button->SetActive(false);
    hide_remove_button->SetActive(false);
    // Forgetting the target along with the buttons means that a later
    // SendRemoveFriendMessageToServer sends nothing.
    remove_target_info = nullptr;
}

void FishTankFriendsView::SendRemoveFriendMessageToServer() {
    if (remove_target_info) {
        friend_requests::Remove(remove_target_info->UserId);
    }
}

void FishTankFriendsView::onViewAwake() {
    SetViewControl<FishTankFriendsViewControl>();
    // Has to come before the lines below, which look inside SearchPanel.
    FindLists();
    m_Tabs = Child("Container/Func/ToggleGroup");
    Search_Bottom = SearchPanel->Child("Panel");
    Search_InputField = SearchPanel->Require<InputField>("Search_InputField");

    // Names a button, gives it the click sound and returns it, so that the caller can keep the
    // button or its object. Paths are relative to "Container".
    const auto addButton = [this](const char* name, const std::string& path) -> Button& {
        Button& button = NameButton(name, "Container/" + path);
        button.onClick.Add(PlayClickSound);
        return button;
    };
    addButton("CloseButton", "Func/Close_Button");
    addButton("SearchButton", "Panels/SearchPanel/SearchButton");
    addButton("SwitchRecommendButton", "Panels/RecommendPanel/tip/switch_button");
    // These two are kept as objects because they are only shown and hidden. The power buttons are
    // kept as buttons, since SetMessageTip also enables and disables them.
    remove_button = addButton("RemoveButton", "remove_button").Object();
    hide_remove_button = addButton("HideRemoveButton", "hide_remove_button").Object();
    get_all_power = addButton("GetPowerButton", "Panels/GetAllPowerBtn");
    send_all_power = addButton("SendPowerButton", "Panels/SendAllPowerBtn");
}

void FishTankFriendsView::onViewEnable() {
    AllFriendList = UserDataRoot::Instance().GetUserAllFriendsData().GetAllFriendInfo();
    // The friend tab goes on before the others go off, so there is no moment without a chosen tab.
    m_Tabs->Require<Toggle>("FriendToggle").SetOn(true);
    m_Tabs->Require<Toggle>("ApplyToggle").SetOn(false);
    m_Tabs->Require<Toggle>("SearchToggle").SetOn(false);
}

void FishTankFriendsView::FindLists() {
    FriendPanel = Child("Container/Panels/FriendPanel");
    tip_friend = FriendPanel->Child("tip");
    grid_friend = FriendPanel->Child("Grid");
    ApplyPanel = Child("Container/Panels/ApplyPanel");
    tip_apply = ApplyPanel->Child("tip");
    grid_apply = ApplyPanel->Child("Grid");
    SearchPanel = Child("Container/Panels/SearchPanel");
    tip_search = SearchPanel->Child("Panel/tip");
    grid_search = SearchPanel->Child("Panel/Container/Grid");
    RecommendPanel = Child("Container/Panels/RecommendPanel");
    tip_recommend = RecommendPanel->Child("tip");
    grid_recommend = RecommendPanel->Child("Panel/Grid");
    item_friend = Child("BackGround/Item-Fiend");
    item_apply = Child("BackGround/Item-Apply");
    item_addfriend = Child("BackGround/Item-Search");
    Friend_Number = Require<Text>("Container/friendNumber");

    // Each list pairs the template for its rows with the grid that holds them. Search results and
    // recommendations share one template and differ only in the grid.
    FriendDic = {*item_friend, *grid_friend};
    ApplyDic = {*item_apply, *grid_apply};
    Search_ServerDic = {*item_addfriend, *grid_search};
    RecommendDic = {*item_addfriend, *grid_recommend};
}

FriendRows* FishTankFriendsView::RowsOf(Kind type) {
    // Borrows the const overload so that the switch exists once. Casting const away is sound here,
    // as this overload is called on an object that is not const.
    return const_cast<FriendRows*>(std::as_const(*this).RowsOf(type));
}

const FriendRows* FishTankFriendsView::RowsOf(Kind type) const {
    switch (type) {
        case Kind::Friend:
            return &FriendDic;
        case Kind::Apply:
            return &ApplyDic;
        case Kind::Search_Server:
            return &Search_ServerDic;
        case Kind::Search_Local:
            return &Search_LocalDic;
        case Kind::Recommend:
            return &RecommendDic;
        default:
            // A kind without a list gives null, so callers have to check before they use the rows.
            return nullptr;
    }
}

void FishTankFriendsView::ShowTab(const Ref<SceneObject>& panel) const {
    for (const Ref<SceneObject>& tab : {FriendPanel, ApplyPanel, SearchPanel}) {
        // Only the tab equal to `panel` stays on. For ApplyPanel that hides the friend and search
        // panels, shows the recommendations and hides both power buttons.
        tab->SetActive(tab == panel);
    }
    RecommendPanel->SetActive(panel != FriendPanel);
    get_all_power->Object().SetActive(panel == FriendPanel);
    send_all_power->Object().SetActive(panel == FriendPanel);
}

void FishTankFriendsView::SetMessageTip() const {
    // Everything here follows from the row counts. With no friends the tip appears, both power
    // buttons are disabled and the number starts with 0.
    const int friends = FriendDic.Count();
    tip_friend->SetActive(friends == 0);
    get_all_power->SetInteractable(friends > 0);
    send_all_power->SetInteractable(friends > 0);
    Friend_Number->SetText(fmt::format("好友数 : {}/{}", friends, FriendNumberLimit));

    const bool hasApplications = ApplyDic.Count() > 0;
    tip_apply->SetActive(!hasApplications);
    // The red point and the tip for an empty list are opposites: one application shows the point
    // and hides the tip.
    m_Tabs->Child("ApplyToggle/red_point").SetActive(hasApplications);
}

// Meant to follow a change to the rows. Both scroll views go back to position 1, whichever list
// changed, and then the tips are worked out from the new counts.
void FishTankFriendsView::AfterRowsChanged() const {
    FriendPanel->Require<ScrollView>().SetPosition(1);
    ApplyPanel->Require<ScrollView>().SetPosition(1);
    SetMessageTip();
}

}  // namespace marlune
