// Three stars that fill up one after another. A level is 0 to 3, of which 0 and 1 both name the first star; any other
// changes nothing, and has no place or picture.
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"
#include "engine/base/Math.h"

namespace marlune {

class Component;
class Picture;

class IMagicTowerLevelView : public IViewBase {
public:
    virtual void SetViewActive(bool active, Vec3 position) = 0;
    // So many stars are full, and the next has that progress.
    virtual void UpdateStarProgress(int level, float progress) = 0;
    virtual Vec3 GetStarImagePos(int level) = 0;
    virtual std::shared_ptr<Picture> GetStarImageSprite(int level) = 0;
    virtual void UpgradeStarEff(int level) = 0;
    virtual Component& GetHost() = 0;
};

}  // namespace marlune
