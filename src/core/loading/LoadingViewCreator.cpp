/*
 * Answers the open and close messages of the scene loader. Opening shows the one screen named in
 * the message; closing starts a routine that waits for the new scene's preparation and then closes
 * all three. The routine's handle stays in m_Closing, so that either message can stop a close that
 * is still waiting.
 */
#include "core/loading/LoadingViewCreator.h"

#include "core/GameMain.h"
#include "core/log/QXDebug.h"
#include "core/ui/UIManager.h"
#include "engine/base/Time.h"
#include "engine/render/Preparation.h"

namespace marlune {
namespace {

constexpr int kLongestCover = 3 * Time::kFramesPerSecond;

}  // namespace

HandlerTable LoadingViewCreator::Handlers() {
    return {
        BIND_TO_MESSAGE(GameMessageDefine::Open_Loading_Process_View_Msg, Open_Loading_View_Msg),
        BIND_TO_MESSAGE(GameMessageDefine::Close_Loading_Process_View_Msg, Close_Loading_View_Msg),
    };
}

void LoadingViewCreator::Open_Loading_View_Msg(const Message& msg) {
    QXDebug::Log("显示loading");
    // A close still waiting from the previous load would otherwise shut the screen that is about
    // to open.
    m_Closing.Stop();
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
    m_Closing.Stop();
    m_Closing = GameMain::Instance().StartRoutine(CloseOnceSceneIsDrawn());
}

// The new scene's pictures and models get ready over several frames, which the player need not watch.
Routine LoadingViewCreator::CloseOnceSceneIsDrawn() {
    const std::int64_t start = Time::FrameCount();
    // The cap ends the wait even if preparation never catches up.
    while (Preparation::IsBehindSince(start) && Time::FrameCount() < start + kLongestCover) {
        co_await NextFrame();
    }
    // The close message is not read for a type, so all three go.
    m_LoadingView_H.Close();
    m_LoadingView_V.Close();
    m_LoadingView_Splashk.Close();
}

}  // namespace marlune
