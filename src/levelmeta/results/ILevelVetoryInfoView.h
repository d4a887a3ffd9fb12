// The screen after a won level. Its buttons are named "Go" (next level), "Main" (the map) and "Back" (replay), and for
// the reward fish "FishTank" and "Sell".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct PropBaseInfo;

class ILevelVetoryInfoView : public IViewBase {
public:
    // The prop is the scales that were won, `num` of them, or null for none.
    virtual void SetValue(int levelNum, const PropBaseInfo* propBaseInfo, int score, int star, int gold, int crystal,
                          int energy, int num) = 0;
    // Whether the reward fish's two buttons can be used.
    virtual void SetButtonActive(bool active) = 0;
    virtual bool GetButtonActive() const = 0;
    // Scales alone come without a fish to keep or release, and so without the two buttons.
    virtual void ShowFishButtons(bool shown) = 0;
};

}  // namespace marlune
