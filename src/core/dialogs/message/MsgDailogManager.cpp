/*
 * Reduces the many ways of opening the message box to one call on its view. The short forms build
 * an option and fill in missing actions, then hand over to the longer ones until the ShowDailog
 * with three actions is reached. That one adds the action of the close button.
 */
#include "core/dialogs/message/MsgDailogManager.h"

namespace marlune {
namespace {

// A plain function, so it can be passed wherever an Action is wanted. It finds the box through the
// singleton and needs no captured state.
void CloseTheBox() {
    MsgDailogManager::Instance().CloseMsgDailog();
}

}  // namespace

void MsgDailogManager::ShowTipsDailog(const MsgDailogOption& option, const Action& OkCallBack) {
    // Sure and Cancel get no action here, so an option that shows them gives buttons that do
    // nothing.
    ShowDailog(option, OkCallBack, nullptr, nullptr);
}

void MsgDailogManager::ShowTipsDailog(const std::string& msgText, const Action& OkCallBack, bool isShowCloseButton) {
    // Fields not named keep their defaults: the title stays as declared, the button reads "OK",
    // and Sure and Cancel stay hidden.
    ShowTipsDailog({.IsHaveCloseBtn = isShowCloseButton, .IsHaveOkBtn = true, .MsgText = msgText}, OkCallBack);
}

void MsgDailogManager::ShowTipsDailog(const std::string& msgText, bool isShowCloseButton) {
    ShowTipsDailog(msgText, CloseTheBox, isShowCloseButton);
}

void MsgDailogManager::ShowMsgDailog(const MsgDailogOption& option, const Action& SureCallBack,
                                     const Action& CancelCallBack) {
    ShowDailog(option, nullptr, SureCallBack, CancelCallBack);
}

void MsgDailogManager::ShowMsgDailog(const std::string& msgText, const Action& SureCallBack,
                                     const Action& CancelCallBack, bool isShowCloseButton) {
    const MsgDailogOption option{
        .IsHaveCloseBtn = isShowCloseButton, .IsHaveSureBtn = true, .IsHaveCancelBtn = true, .MsgText = msgText};
    ShowMsgDailog(option, SureCallBack, CancelCallBack);
}

void MsgDailogManager::ShowMsgDailog(const std::string& msgText, const Action& SureCallBack, bool isShowCloseButton) {
    ShowMsgDailog(msgText, SureCallBack, CloseTheBox, isShowCloseButton);
}

void MsgDailogManager::ShowDailog(const MsgDailogOption& option, const Action& OkCallBack, const Action& SureCallBack) {
    // Cancel closes the box in this form; the one below takes the caller's action for it.
    ShowDailog(option, OkCallBack, SureCallBack, CloseTheBox);
}

void MsgDailogManager::ShowDailog(const MsgDailogOption& option, const Action& OkCallBack, const Action& SureCallBack,
                                  const Action& CancelCallBack) {
    CreateMsgDailog().ShowDailog(option, OkCallBack, SureCallBack, CancelCallBack, CloseTheBox);
}

void MsgDailogManager::CloseMsgDailog() {
    // Goes through the same loader as showing does, so a call before the first show loads the box
    // too.
    CreateMsgDailog().CloseDailog();
}

MsgDailogView& MsgDailogManager::CreateMsgDailog() {
    return m_msgDailogView.Load()->Require<MsgDailogView>();
}

}  // namespace marlune
