// A logged-in game in the middle of its levels, at ten in the morning of 10 December.
#pragma once

#include "support/SeaMapTest.h"

namespace marlune {

class MetaScreenTest : public SeaMapTest {
protected:
    MetaScreenTest() {
        Play("clock 2026-12-10 10:00:00");
        EnterMap("midgame");
    }

    // The names of the shown children, each followed by a blank.
    std::string ShownBelow(const std::string& path) {
        std::string names;
        for (const Ref<SceneObject>& child : player.Until(path).Children()) {
            names += child->IsActive() ? child->Name() + " " : "";
        }
        return names;
    }
};

}  // namespace marlune
