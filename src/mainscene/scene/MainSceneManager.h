// The root of a sea map's scene. It opens the menus, starts the music and hands the map table's row to the level map
// and the decorations below it.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class MainSceneManager : public Component {
protected:
    void OnActivated() override { CheckGuide(); }
    void OnStarted() override;

private:
    void InitMapInfo() const;
    static void CheckGuide();
};

}  // namespace marlune
