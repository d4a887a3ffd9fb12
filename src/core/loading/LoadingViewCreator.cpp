#include "core/loading/LoadingViewCreator.h"

#include "core/log/QXDebug.h"
#include "core/ui/UIManager.h"

namespace marlune {

HandlerTable LoadingViewCreator::Handlers() {
    return {
        BIND_TO_MESSAGE(GameMessageDefine::Open_Loading_Process_View_Msg, Open_Loading_View_Msg),
        BIND_TO_MESSAGE(GameMessageDefine::Close_Loading_Process_View_Msg, Close_Loading_View_Msg),
    };
}

void LoadingViewCreator::Open_Loading_View_Msg(const Message& msg) {
    QXDebug::Log("显示loading");
    switch (msg.obj.As<AllEnum::LoadingViewType>()) {
        case AllEnum::LoadingViewType::LVT_H:
            m_LoadingView_H.Show();
            break;
        case AllEnum::LoadingViewType::LVT_V:
            m_LoadingView_V.Show();
            break;
        case AllEnum::LoadingViewType::LVT_Splahk:
            m_LoadingView_Splashk.Show();
            break;
    }
}

void LoadingViewCreator::Close_Loading_View_Msg(const Message& /*msg*/) {
    QXDebug::Log("关闭loading");
    UIManager::Instance().SwitchScreenOrientation();
    m_LoadingView_H.Close();
    m_LoadingView_V.Close();
    m_LoadingView_Splashk.Close();
}

}  // namespace marlune
