// Holds a level scene's backdrop, which is the same for every level of a sea area.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class GameBgManager : public Component {
public:
    void OnInit(int levelId) { m_CurLevelId = levelId; }
    int CurLevelId() const { return m_CurLevelId; }

private:
    int m_CurLevelId = 0;
};

}  // namespace marlune
