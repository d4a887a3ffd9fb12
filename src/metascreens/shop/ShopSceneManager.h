// Starts the shop's scene: its screen, the currency bar and its music.
#pragma once

#include "core/ui/ScreenSlot.h"

namespace marlune {

class ShopSceneManager : public Component {
private:
    void OnStarted() override;

    ScreenSlot m_View{ScreenFolder::kShop, UIViewName::UIVN_SHOP_VIEW};
};

}  // namespace marlune
