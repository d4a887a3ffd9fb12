/*
 * Rewires a button's listeners, shows one child among its siblings, and fills grids with clones of
 * their first child. RefillFromTemplate does its cloning through AddFromTemplate, and both need
 * the template to stay at index 0.
 */
#include "core/ui/Widgets.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "engine/ui/Button.h"

namespace marlune {

void SetClickAction(Button& button, const Tracked* owner, Action action) {
    // Without this, a second call would leave the earlier action in place beside the new one.
    button.onClick.Clear();
    // The sound comes first, since the action may replace these listeners.
    button.onClick.Add(PlayClickSound);
    button.onClick.Add(owner, std::move(action));
}

void PlayClickSoundWhenOn(bool isOn) {
    if (isOn) {
        PlayClickSound();
    }
}

void ShowOnlyNamed(const SceneObject& parent, std::string_view name) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        child->SetActive(child->Name() == name);
    }
}

SceneObject& AddFromTemplate(SceneObject& grid, int number) {
    SceneObject& item = grid.ChildAt(0).Clone(grid);
    item.SetName(std::to_string(number));
    item.SetActive(true);
    return item;
}

std::vector<Ref<SceneObject>> RefillFromTemplate(SceneObject& grid, int count) {
    constexpr int kMostItems = 1000;
    if (count > kMostItems) {
        // Thrown before a child is touched, so a refused count leaves the grid as it was. 1000
        // still passes and 1001 does not.
        throw std::out_of_range(fmt::format("{} cannot hold {} items", grid.Path(), count));
    }
    while (grid.ChildCount() > 1) {
        // Taking the last child keeps the template at index 0. The child must leave at once, since
        // the loop waits for ChildCount to fall.
        grid.ChildAt(grid.ChildCount() - 1).DestroyNow();
    }
    grid.ChildAt(0).SetActive(false);
    std::vector<Ref<SceneObject>> items;
    for (int index = 0; index < count; ++index) {
        items.emplace_back(AddFromTemplate(grid, index));
    }
    return items;
}

}  // namespace marlune
