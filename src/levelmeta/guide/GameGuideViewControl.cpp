/*
 * Drives the dialog with an index and two flags: one for the current message being complete, one
 * for the whole dialog being over. Enabling starts the first message, presses seen on update move
 * things on, and the view calls back into ShowMessageComplete whenever a text stands in full.
 */
#include "levelmeta/guide/GameGuideViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/input/Input.h"

namespace marlune {

GameGuideViewControl::GameGuideViewControl(IGameGuideView& view) : ViewBaseControl(view) {
    view.SetShowMsgComplete([this] { ShowMessageComplete(); });
}

void GameGuideViewControl::onViewControlEnable() {
    const int guideId = PlayerprefsMg::Require(PlayerprefsStr::GAME_GUIDE_INFO).GuideId;
    m_GuideBaseInfo = ModelDataRoot::Instance().GetGuideData().GetGuideBaseInfo(guideId);
    // Without a step the dialog counts as over, so that a press never reaches the null step in
    // onViewControlUpdate.
    m_MsgShowOver = !m_GuideBaseInfo;
    if (!m_GuideBaseInfo) {
        return;
    }
    if (m_GuideBaseInfo->DialogMsgList.empty() || m_GuideBaseInfo->DialogMsgList.front().empty()) {
        View().HideMessageDialog();
        EndDialog();
        return;
    }
    View().LoadDialogStyle(m_GuideBaseInfo->DialogPfbPath, ShowNextMessageClick);
    TypeMessage(0);
}

void GameGuideViewControl::onViewControlUpdate() {
    if (m_MsgShowOver || !Input::PointerPressed()) {
        return;
    }
    // The next index is in range, since completing the last message has already ended the dialog.
    if (m_CurMsgShowOver) {
        TypeMessage(m_CurMsgIndex + 1);
    } else {
        View().ShowText(m_GuideBaseInfo->DialogMsgList.at(m_CurMsgIndex), false);
    }
}

void GameGuideViewControl::TypeMessage(std::size_t index) {
    m_CurMsgIndex = index;
    // Cleared before ShowText, because a view without a panel reports completion from inside that
    // call.
    m_CurMsgShowOver = false;
    View().ShowText(m_GuideBaseInfo->DialogMsgList.at(index), true);
}

void GameGuideViewControl::ShowMessageComplete() {
    m_CurMsgShowOver = true;
    if (m_CurMsgIndex + 1 >= m_GuideBaseInfo->DialogMsgList.size()) {
        EndDialog();
    }
}

void GameGuideViewControl::EndDialog() {
    m_MsgShowOver = true;
    PostToClient(GameMessageDefine::Guide_Message_Show_Over_Msg);
}

}  // namespace marlune
