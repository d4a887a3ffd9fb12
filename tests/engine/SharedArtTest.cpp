#include "engine/reflect/JsonText.h"
#include "engine/resource/Resources.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using SharedArtTest = EngineTest;

// A style is otherwise checked only when a screen that uses it is opened.
TEST_F(SharedArtTest, EveryStyleOfTheKitBuildsWithItsDefaults) {
    for (const char* key : {"Styles/Text", "Styles/Panels", "Styles/Buttons", "Styles/Controls"}) {
        const Json styles = ParseJson(Resources::Require(key, ".json"), key);
        for (const auto& style : styles.items()) {
            EXPECT_NO_THROW(Build(R"({"style": ")" + style.key() + R"("})")) << style.key();
        }
    }
    RunFrames(2);
}

}  // namespace
}  // namespace marlune
