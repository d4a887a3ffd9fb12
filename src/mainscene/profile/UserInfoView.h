// The profile's widgets: the player's figures, the choice of head icons and the nickname dialog.
#pragma once

#include <memory>

#include "core/ui/ViewBase.h"
#include "mainscene/profile/IUserInfoView.h"

namespace marlune {

class InputField;
class Toggle;
struct UserInfo;

class UserInfoView : public ViewBase<IUserInfoView> {
public:
    void OpenModificationPanel() override;
    void ClickEditButton() override;
    void CloseDialogPanel() override;
    void CopyToClipboard() override;
    void SetUserNickName() override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void SetUserInfo() const;
    void ShowNickName() const;
    void ShowHeadIcon() const;
    void ChooseHeadIcon(int number) const;
    Toggle& HeadIconToggle(int number) const;

    std::shared_ptr<UserInfo> m_UserInfo;
    Ref<InputField> m_Entry;
    std::string m_AskedNickName;
};

}  // namespace marlune
