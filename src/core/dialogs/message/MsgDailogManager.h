// Opens the general message box. A button with an action of the caller's does not close the box by itself.
#pragma once

#include "core/Singleton.h"
#include "core/dialogs/message/MsgDailogView.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

class MsgDailogManager : public Singleton<MsgDailogManager> {
public:
    // With an OK button. Without an action for it, it closes the box.
    void ShowTipsDailog(const MsgDailogOption& option, const Action& OkCallBack);
    void ShowTipsDailog(const std::string& msgText, const Action& OkCallBack, bool isShowCloseButton);
    void ShowTipsDailog(const std::string& msgText, bool isShowCloseButton);

    // With a Sure and a Cancel button. In the forms without an action for Cancel, it closes the box.
    void ShowMsgDailog(const MsgDailogOption& option, const Action& SureCallBack, const Action& CancelCallBack);
    void ShowMsgDailog(const std::string& msgText, const Action& SureCallBack, const Action& CancelCallBack,
                       bool isShowCloseButton);
    void ShowMsgDailog(const std::string& msgText, const Action& SureCallBack, bool isShowCloseButton);

    void ShowDailog(const MsgDailogOption& option, const Action& OkCallBack, const Action& SureCallBack);
    void ShowDailog(const MsgDailogOption& option, const Action& OkCallBack, const Action& SureCallBack,
                    const Action& CancelCallBack);

    void CloseMsgDailog();

private:
    // Loads the box if need be, without showing it.
    MsgDailogView& CreateMsgDailog();

    ScreenSlot m_msgDailogView{ScreenFolder::kCommon, UIViewName::UIVN_COMMON_MSGDAILOG};
};

}  // namespace marlune
