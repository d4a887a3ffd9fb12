/*
 * Passes each progress message on to the loading screen, from the time the control is enabled.
 */
#include "core/loading/LoadingViewControl.h"

#include "core/log/QXDebug.h"

namespace marlune {

struct LoadingViewControl::BindProcesser : Receiver<LoadingViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_Loading_Process_Display_Msg,
                            Receive_Update_Loading_Process_Display),
        };
    }

    void Receive_Update_Loading_Process_Display(const Message& msg) {
        QXDebug::Log("收到消息 " + std::to_string(msg.arg1));
        // The percentage arrives in arg1 and is handed on unchanged, so its range is up to the
        // sender.
        owner->UpdateLoadingProcess(msg.arg1);
    }
};

void LoadingViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
}

}  // namespace marlune
