#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using PrefabsTest = GameRootTest;

TEST_F(PrefabsTest, EverySceneAndPrefabBuilds) {
    for (const char* folder : {"Scenes", "Prefabs"}) {
        const std::vector<std::string> keys = Resources::List(folder, ".json");
        ASSERT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            Guarded(key, [&] { Prefab::Require(key)->Validate(); });
        }
    }
}

TEST_F(PrefabsTest, EveryPictureLoads) {
    const std::vector<std::string> keys = Resources::List("", ".svg");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        Guarded(key, [&] { Picture::Load(key); });
    }
}

// The gold rim of a popup's panel, in screen units: what of its picture lies outside the cream face, with the shadow
// under it.
constexpr float kRimAtSides = 22;
constexpr float kRimAtBottom = 36;
constexpr std::string_view kPanel = "Art/UI/Panel";
constexpr std::string_view kRibbon = "Art/UI/Ribbon";

bool HasPicture(const SceneObject& object, std::string_view name) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->picture && image->picture->Name().starts_with(name);
}

// A list's mask clips what it holds to the panel.
bool IsHidden(const SceneObject& text, const SceneObject& panel) {
    for (Ref<SceneObject> object = text.Parent(); object.Get() != &panel; object = object->Parent()) {
        if (!object->IsActiveSelf() || object->GetComponent<Mask>()) {
            return true;
        }
    }
    return !text.IsActiveSelf();
}

Rect RectIn(const SceneObject& widget, const SceneObject& space) {
    const Rect local = widget.LocalRect();
    const Vec3 min = space.ToLocal(widget.ToWorld(Vec3(local.min, 0)));
    const Vec3 max = space.ToLocal(widget.ToWorld(Vec3(local.max, 0)));
    return {glm::min(Vec2(min), Vec2(max)), glm::max(Vec2(min), Vec2(max))};
}

// The ribbon lies over the top of the rim on purpose, and so does a title written on it.
bool IsOnARibbon(const Rect& box, const SceneObject& panel) {
    for (const Ref<Image>& image : panel.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        const Rect ribbon = RectIn(image->Object(), panel);
        if (HasPicture(image->Object(), kRibbon) && ribbon.Contains(box.min) && ribbon.Contains(box.max)) {
            return true;
        }
    }
    return false;
}

// The texts of each popup, laid out as their prefab places them, each against the nearest panel around it.
std::vector<std::string> TextsOverTheRim(const std::string& key) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetActive(false);
    Prefab::Require(key)->Instantiate(holder);
    std::vector<std::string> found;
    for (const Ref<Text>& text : holder.GetComponentsInChildren<Text>(Search::IncludeInactive)) {
        Ref<SceneObject> panel = text->Object().Parent();
        while (panel && panel.Get() != &holder && !HasPicture(*panel, kPanel)) {
            panel = panel->Parent();
        }
        if (panel.Get() == &holder || IsHidden(text->Object(), *panel)) {
            continue;
        }
        const Rect face = panel->LocalRect();
        const Rect box = RectIn(text->Object(), *panel);
        if (IsOnARibbon(box, *panel)) {
            continue;
        }
        if (box.min.x < face.min.x + kRimAtSides || box.max.x > face.max.x - kRimAtSides ||
            box.min.y < face.min.y + kRimAtBottom || box.max.y > face.max.y - kRimAtSides) {
            found.push_back(key + ": " + text->Object().Path());
        }
    }
    holder.DestroyNow();
    return found;
}

TEST_F(PrefabsTest, NoTextOfAPopupCrossesItsRim) {
    std::vector<std::string> found;
    for (const std::string& key : Resources::List("Prefabs/UI", ".json")) {
        std::ranges::copy(TextsOverTheRim(key), std::back_inserter(found));
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
}  // namespace marlune
