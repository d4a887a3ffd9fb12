// Goes through the messages of the step in the blackboard's GAME_GUIDE_INFO. A touch anywhere completes the message
// that is being typed, or starts the next. After the last it posts Guide_Message_Show_Over_Msg.
#pragma once

#include <memory>

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/guide/IGameGuideView.h"

namespace marlune {

struct GuideBaseInfo;

class GameGuideViewControl : public ViewBaseControl<IGameGuideView> {
public:
    explicit GameGuideViewControl(IGameGuideView& view);

private:
    void onViewControlEnable() override;
    void onViewControlUpdate() override;
    void TypeMessage(std::size_t index);
    void ShowMessageComplete();
    void EndDialog();
    // The button only shows that the message is complete: its touch counts like any other.
    static void ShowNextMessageClick() {}

    std::shared_ptr<const GuideBaseInfo> m_GuideBaseInfo;
    std::size_t m_CurMsgIndex = 0;
    bool m_CurMsgShowOver = false;
    bool m_MsgShowOver = true;
};

}  // namespace marlune
