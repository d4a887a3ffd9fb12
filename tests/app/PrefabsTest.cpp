#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"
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

}  // namespace
}  // namespace marlune
