/*
 * Fills the fodder list of the feeding screen and brings its panel in with an animation.
 * CreateFodderItem makes the cells and keeps them in gridList, and SetFodderItemInfo then fills
 * them one by one, so the cells must be made first.
 */
#include "tankscreens/fodder/FishTankFeedingView.h"

#include "core/AudioManager.h"
#include "core/ui/TweenAnimationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/fodder/FishTankFeedingViewControl.h"

namespace marlune {

void FishTankFeedingView::SetFodderItemInfo(int index, int id, int icon, int num, const std::string& name,
                                            const std::string& Introduction, Action feed, Action buy) {
    // An index beyond the cells last created throws here.
    SceneObject& item = *gridList.at(index);
    item.SetName(std::to_string(id));
    // The icons are children named by number, and only the one that matches is shown.
    ShowOnlyNamed(item.Child("Icon"), std::to_string(icon));
    item.Require<Text>("Num/Text").SetNumber(num);
    item.Require<Text>("Name").SetText(name);
    item.Require<Text>("Introduction").SetText(Introduction);
    SetClickAction(item.Require<Button>("Feed"), this, std::move(feed));
    SetClickAction(item.Require<Button>("Buy"), this, std::move(buy));
    // Exactly one of the two buttons shows: Feed while there is some of this fodder, Buy at 0 or
    // less.
    item.Child("Feed").SetActive(num > 0);
    item.Child("Buy").SetActive(num <= 0);
}

void FishTankFeedingView::CreateFodderItem(int num) {
    gridList = RefillFromTemplate(Child("Mask/FeedingPanel/Scroll/BG/Grid"), num);
}

void FishTankFeedingView::onViewAwake() {
    SetViewControl<FishTankFeedingViewControl>();
    NameButton("Cancel", "Mask/FeedingPanel/Cancel").onClick.Add(PlayClickSound);
}

void FishTankFeedingView::onViewEnable() {
    TweenAnimationManager::Instance().DropIntoView(Child("Mask/FeedingPanel"));
}

}  // namespace marlune
