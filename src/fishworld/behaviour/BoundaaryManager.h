// The swim ranges of one scene. Up to three markers below the boundary object stand for the layers 1, 2 and 4 of
// SwimBoardType; a fish's range is the smallest box that holds the layers of its SwimBoardNo.
#pragma once

#include <map>
#include <vector>

#include "fishworld/behaviour/BorderRange.h"

namespace marlune {

class BoundaaryManager {
public:
    explicit BoundaaryManager(const SceneObject& boundaryTf);

    // Null when the key holds no layer that the scene has.
    std::shared_ptr<BorderRange> GetBorderRangeByIndex(int index);
    std::shared_ptr<BorderRange> GetTotalBorderRange() const { return m_FishTankBorderRange; }

private:
    float m_BorderRate = BorderRange::kDefaultRate;
    // The boundary object first, then what is active below it, depth first.
    std::vector<Ref<SceneObject>> boundaryTf_Arr;
    std::shared_ptr<BorderRange> m_FishTankBorderRange;
    std::map<int, std::shared_ptr<BorderRange>> m_BorderRange_Dict;
};

}  // namespace marlune
