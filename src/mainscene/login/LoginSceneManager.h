// Opens the login screen when the login scene starts.
#pragma once

#include "core/AssetsNameStrings.h"
#include "core/ui/ScreenSlot.h"
#include "engine/scene/Component.h"

namespace marlune {

class LoginSceneManager : public Component {
protected:
    void OnStarted() override { m_Mainview.Show(); }

private:
    ScreenSlot m_Mainview{ScreenFolder::kLogin, UIViewName::UIVN_LOGIN_LoginView};
};

}  // namespace marlune
