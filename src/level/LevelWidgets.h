// What several of the level's screens do with their widgets.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class Button;
class Image;
class Picture;
class Text;

using Pictures = std::vector<std::shared_ptr<Picture>>;

// The action takes the place of all the button's listeners, and ends with the button.
void ReplaceClick(Button& button, Action action);

// Shows the child with that index, and hides the others.
void ShowOnlyChild(const SceneObject& parent, int index);

// Grows a widget at an even pace to so many times its rest scale, and then snaps it back to that and runs the action,
// if there is one.
void PopWidget(SceneObject& widget, float scale, float seconds, Action then = nullptr, Vec3 restScale = Vec3(1));

// Moves a widget over a point of the flat world, at its own depth.
void MoveKeepingDepth(SceneObject& widget, Vec3 position);

// The pictures of what the current level asks the player to collect; none on a level about the fish's health.
Pictures CollectTargetPictures();

// A row of collect targets, each an icon and a count.
class TargetSlots {
public:
    struct Slot {
        Ref<SceneObject> root;
        // What holds the icon and the count.
        Ref<SceneObject> body;
        Ref<Image> icon;
        Ref<Text> count;
    };

    TargetSlots() = default;
    // Each child of the row is a slot, whose body is at the path.
    TargetSlots(SceneObject& row, std::string_view bodyPath);

    // Hides the spare slots, and without pictures the whole row.
    void Show(const Pictures& pictures, const std::vector<int>& counts) const;

    const std::vector<Slot>& All() const { return m_Slots; }
    // Null for an index outside the row.
    const Slot* Find(int index) const;

private:
    Ref<SceneObject> m_Row;
    std::vector<Slot> m_Slots;
};

}  // namespace marlune
