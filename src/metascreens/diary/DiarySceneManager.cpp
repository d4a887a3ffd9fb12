/*
 * Brings up the diary's screen, then posts the message that closes the loading view.
 */
#include "metascreens/diary/DiarySceneManager.h"

#include "core/Messaging.h"

namespace marlune {

void DiarySceneManager::OnStarted() {
    m_View.Show();
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
}

}  // namespace marlune
