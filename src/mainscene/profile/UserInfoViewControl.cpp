/*
 * Links the profile's buttons to the view and passes the server's replies on to it. The button
 * actions are added once when the control awakes, while the reply handlers are bound each time it
 * is enabled. Taps go straight to the view; a reply comes in through BindProcesser, which reaches
 * the view through its owner.
 */
#include "mainscene/profile/UserInfoViewControl.h"

#include <algorithm>

#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// Pairs a result code with its toast: 0 the change failed, 2 the name has special characters, 3
// the name is taken. Code 1 has no row.
constexpr ResultToast kNickNameRefusals[] = {{0, "修改失败"}, {2, "昵称存在特殊符号"}, {3, "改昵称已有人使用"}};
// These are only logged.
constexpr ResultToast kHeadIconResults[] = {{1, "头像修改成功"}, {0, "头像修改失败"}, {2, "未改变头像"}};

}  // namespace

struct UserInfoViewControl::BindProcesser : Receiver<UserInfoViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_ModifyNickName, ModifyNickName),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_ModifyHeadIcon, ModifyHeadIcon),
        };
    }

    void ModifyNickName(const Message& msg) {
        LogMessageReceived(msg);
        if (ToastResult(msg, kNickNameRefusals)) {
            owner->View().SetUserNickName();
        } else if (msg.obj) {
            QXDebug::Log(std::to_string(ResultOf(msg)));
        }
    }

    static void ModifyHeadIcon(const Message& msg) {
        LogMessageReceived(msg);
        const auto row = std::ranges::find(kHeadIconResults, ResultOf(msg), &ResultToast::result);
        // A result outside the table, such as 5, ends the search at std::end and nothing is logged
        // for it.
        if (row != std::end(kHeadIconResults)) {
            QXDebug::Log(row->text);
        }
    }
};

void UserInfoViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitButtonOnClick(); });
    View().ButtonAddAction("Copy", [this] { CopyButtonOnClick(); });
    View().ButtonAddAction("Modify", [this] { ModifyButtonOnClick(); });
    View().ButtonAddAction("Edit", [this] { EditButtonOnClick(); });
    View().ButtonAddAction("CloseDialog", [this] { CloseDialogOnClick(); });
}

void UserInfoViewControl::onViewControlEnable() {
    // Has to be undone in onViewControlDisable, or the map would stay fixed after the profile
    // closes.
    SetMapDragEnabled(false);
    m_Binding.Bind<BindProcesser>(*this);
}

void UserInfoViewControl::onViewControlDisable() {
    SetMapDragEnabled(true);
}

void UserInfoViewControl::ExitButtonOnClick() {
    // A second tap while the screen is closing sends no second event.
    if (!IsClosing()) {
        SendAnalyticsEvent("Avataricon_Close");
        CloseScreen();
    }
}

void UserInfoViewControl::CopyButtonOnClick() const {
    View().CopyToClipboard();
    ShowHappyToast("复制成功");
}

}  // namespace marlune
