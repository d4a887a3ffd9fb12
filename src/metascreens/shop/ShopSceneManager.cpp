/*
 * Asks for the loading screen to close first, then brings up the shop, the currency bar and the
 * music, in that order.
 */
#include "metascreens/shop/ShopSceneManager.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"

namespace marlune {
namespace {

constexpr int kShopMusic = 1;

}  // namespace

void ShopSceneManager::OnStarted() {
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
    m_View.Show();
    PostToClient(GameMessageDefine::Open_Common_Wealth_View_Msg);
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_SHOPSCENE, kShopMusic);
}

}  // namespace marlune
