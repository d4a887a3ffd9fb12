/*
 * Writes the score and the returned energy of a lost level into their widgets, and names the two
 * buttons so that the view control can attach actions to them.
 */
#include "levelmeta/results/LevelFailInfoView.h"

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelmeta/WealthEntries.h"
#include "levelmeta/results/LevelFailInfoViewControl.h"

namespace marlune {

void LevelFailInfoView::SetScore(int num, int energy) {
    Require<Text>("Middle/InfoPanel/ScorePanel/Score").SetNumber(num);
    ShowWealthEntries(Child("Middle/InfoPanel/BG"), {{WealthPicture::Energy, energy}});
}

void LevelFailInfoView::onViewAwake() {
    SetViewControl<LevelFailInfoViewControl>();
    NameButton("Level", "Middle/InfoPanel/FuncPanel/Level").onClick.Add(PlayClickSound);
    NameButton("Back", "Middle/InfoPanel/FuncPanel/Back").onClick.Add(PlayClickSound);
}

}  // namespace marlune
