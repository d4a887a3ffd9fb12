// The road from the first tap to the sea map: it finds or registers the account on the master server, logs in to the
// branch server, waits for the sync, and loads the last sea area on the next tap. It never logs a credential.
#pragma once

#include <memory>

#include "core/ui/ViewBaseControl.h"
#include "mainscene/login/ILoginView.h"

namespace marlune {

class ActionResult;
struct UserInfo;

class LoginViewControl : public ViewBaseControl<ILoginView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;

    void StartGameClick();
    void AskForBranchServer() const;
    void Register() const;
    void Login(const std::string& ip) const;
    void OnDeviceChecked(const ActionResult& reply) const;
    void OnRegistered(const ActionResult& reply) const;
    void OnLoggedIn(const ActionResult& reply) const;
    void Certification(const std::string& certification) const;
    static void StartGame();

    std::shared_ptr<UserInfo> userInfo;
};

}  // namespace marlune
