/*
 * Shows the player's profile and lets the player change the nickname and the head icon. Enabling
 * fetches the user record into m_UserInfo, which the other methods read and change, and disabling
 * hands it back to the user data. The two changes are made differently: a nickname is only
 * remembered when it is sent and enters the record through SetUserNickName, while an icon enters
 * the record at once.
 */
#include "mainscene/profile/UserInfoView.h"

#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "core/resource/HeadIcons.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mainscene/profile/UserInfoViewControl.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// Icons are numbered from 1 to 12, and the number as text is the HeadIconId.
constexpr int kHeadIconCount = 12;

// Adds up the accessories of every tank: tanks with 2, 0 and 3 give 5, and no tanks give 0.
int CountAccessories(const UserAllFishTankInfo& tanks) {
    std::size_t count = 0;
    for (const std::shared_ptr<UserFishTankInfo>& tank : tanks.FishTankInfoList) {
        count += tank->UserAccInfoList.size();
    }
    return static_cast<int>(count);
}

}  // namespace

void UserInfoView::OpenModificationPanel() {
    ShowNickName();
    m_Entry->SetText("");
    Child("Dialog").SetActive(true);
}

void UserInfoView::ClickEditButton() {
    if (m_Entry->GetText().empty()) {
        return;
    }
    m_Entry->DropFocus();
    // Kept apart from the entry field, which is cleared below before SetUserNickName needs the
    // name.
    m_AskedNickName = m_Entry->GetText();
    SendAnalyticsEvent("Name_Change");
    SendToBranchServer(ProtocolMessageDefine::BS_ModifyNickName, {{"NickName", m_AskedNickName}}, Waiting::Shown);
    m_Entry->SetText("");
}

void UserInfoView::CloseDialogPanel() {
    m_Entry->SetText("");
    Child("Dialog").SetActive(false);
}

void UserInfoView::CopyToClipboard() {
    Device::SetClipboard(m_UserInfo->UserIdOutSide);
}

void UserInfoView::SetUserNickName() {
    m_UserInfo->NickName = m_AskedNickName;
    UserDataRoot::Instance().GetUserData().UpdateUserInfo(m_UserInfo);
    ShowNickName();
}

void UserInfoView::onViewAwake() {
    SetViewControl<UserInfoViewControl>();
    NameButton("Exit", "RankingPanel/ExitButton");
    NameButton("Copy", "RankingPanel/CopyButton");
    NameButton("Modify", "RankingPanel/ModifictionButton");
    // The backdrop and the close button share one name, so a single action serves both.
    NameButton("CloseDialog", "Dialog");
    NameButton("CloseDialog", "Dialog/ModificationPanel/Close");
    NameButton("Edit", "Dialog/ModificationPanel/EditButton");
    m_Entry = Require<InputField>("Dialog/ModificationPanel/InputField");
    for (int number = 1; number <= kHeadIconCount; ++number) {
        HeadIconToggle(number).onValueChanged.Add(this, [this, number](bool isOn) {
            // A toggle that is switched off reports a change too, and only the one switched on is
            // a choice.
            if (isOn) {
                ChooseHeadIcon(number);
            }
        });
    }
}

void UserInfoView::onViewEnable() {
    // Closes a dialog that was left open the last time and clears what was typed in it.
    CloseDialogPanel();
    m_UserInfo = lookup::User();
    SetUserInfo();
}

void UserInfoView::onViewDisable() {
    QXDebug::Log("onViewDisable");
    UserDataRoot::Instance().GetUserData().UpdateUserInfo(m_UserInfo);
}

void UserInfoView::SetUserInfo() const {
    const std::shared_ptr<UserAllFishTankInfo> tanks = lookup::Tanks();
    Require<Text>("RankingPanel/StartNum/Text").SetNumber(m_UserInfo->TotalScore);
    Require<Text>("RankingPanel/UserInfo/LevelNum").SetNumber(m_UserInfo->CurCompleteMaxLevel);
    Require<Text>("RankingPanel/UserInfo/TankNum").SetNumber(std::ssize(tanks->FishTankInfoList));
    Require<Text>("RankingPanel/UserInfo/AccessoriesNum").SetNumber(CountAccessories(*tanks));
    Require<Text>("RankingPanel/UserOutsideID").SetText("ID: " + m_UserInfo->UserIdOutSide);
    ShowNickName();
    // Without an icon id, the picture and the toggles stay as they are.
    if (m_UserInfo->HeadIconId.empty()) {
        QXDebug::Log("null ");
        return;
    }
    ShowHeadIcon();
    // Text that is not a number counts as 1, and "7" marks the seventh toggle. A number such as 13
    // marks none. The toggle is set quietly because a change event would run ChooseHeadIcon and
    // send the icon to the server again.
    if (const int number = ParseInt(m_UserInfo->HeadIconId).value_or(1); number >= 1 && number <= kHeadIconCount) {
        HeadIconToggle(number).SetOnQuietly(true);
    }
}

void UserInfoView::ShowNickName() const {
    Require<Text>("RankingPanel/UserInfo/UserName").SetText(m_UserInfo->NickName);
    Require<Text>("Dialog/ModificationPanel/username_dialog").SetText(m_UserInfo->NickName);
}

void UserInfoView::ShowHeadIcon() const {
    Require<Image>("RankingPanel/HeadBar/Image").picture = GetHeadIcon(m_UserInfo->HeadIconId);
}

// The record keeps the choice whatever the server answers.
void UserInfoView::ChooseHeadIcon(int number) const {
    SendAnalyticsEvent("AvatarChange_Click");
    // Set before the message is posted, as the top menu answers it by reading the icon id from the
    // user's record.
    m_UserInfo->HeadIconId = std::to_string(number);
    ShowHeadIcon();
    PostToClient(GameMessageDefine::Update_User_HeadIcon_OutSideID);
    SendToBranchServer(ProtocolMessageDefine::BS_ModifyHeadIcon, {{"HeadIcon", m_UserInfo->HeadIconId}},
                       Waiting::Shown);
}

// Numbers start at 1 and children at 0, so icon 1 is child 0 and icon 12 is child 11. The grid's
// children must therefore stay in the order of the icon numbers.
Toggle& UserInfoView::HeadIconToggle(int number) const {
    return Child("RankingPanel/HeadIcons/Grid").ChildAt(number - 1).Require<Toggle>();
}

}  // namespace marlune
