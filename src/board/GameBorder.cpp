/*
 * Collects a cell's frame sprites by group name and hides them at creation, so that a piece of
 * frame shows only after a call that turns it on.
 */
#include "board/GameBorder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

void GameBorder::OnCreated() {
    GO_LineArrs = CollectHidden("Line");
    GO_CornerArrs = CollectHidden("Corner");
    GO_InteriorArrs = CollectHidden("Interior");
    GO_OutCornerArrs = CollectHidden("kuang");
    GO_OutLineArrs = CollectHidden("OutLine");
}

GameBorder::Sprites GameBorder::CollectHidden(std::string_view group) const {
    const Ref<SceneObject> holder = Object().Find(group);
    if (!holder) {
        return {};
    }
    // Inactive children count too, since leaving one out would shift the index of those after it.
    const Sprites sprites = holder->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->Object().SetActive(false);
    }
    return sprites;
}

void GameBorder::ShowAt(const Sprites& sprites, std::size_t index, bool active) {
    // An index past the end is ignored, which also covers a group whose holder was not found.
    if (index < sprites.size()) {
        sprites[index]->Object().SetActive(active);
    }
}

}  // namespace marlune
