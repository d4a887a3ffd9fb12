// Starts the diary's scene.
#pragma once

#include "core/ui/ScreenSlot.h"

namespace marlune {

class DiarySceneManager : public Component {
private:
    void OnStarted() override;

    ScreenSlot m_View{ScreenFolder::kDiary, UIViewName::UIVN_DIARY_VIEW};
};

}  // namespace marlune
