// Small components for scenes that are built round a board by hand. The game's levels use none of them.
#pragma once

#include <string>

#include "engine/render/TextMesh.h"

namespace marlune {

// Writes the current board's score and moves into two texts.
class VisualManager : public Component {
public:
    void txtUpdate() const;
    void ListFields(FieldList& fields) override;

    Ref<TextMesh> scoreTxtObject;
    Ref<TextMesh> movesTxtObject;
};

MARLUNE_ENUM(ScreenAnchor, TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter,
             BottomRight);

// Pins its object to a place on the screen of an orthographic main camera, once, when it starts.
class AnchorMultiResolution : public Component {
public:
    void ListFields(FieldList& fields) override;

    ScreenAnchor anchor = ScreenAnchor::Center;
    // Inward from the edge, in screen pixels.
    float pixelInsetX = 0;
    float pixelInsetY = 0;
    // Added afterwards, in world units.
    float xTransform = 0;
    float yTransform = 0;
    // Half the height of the view, where there is no such camera.
    float orthoSize = 1;
    // Scenes may set it; the anchor is placed once all the same.
    bool viewOnUpdate = true;

protected:
    void OnStarted() override;
};

// Lets a drag that is over no widget turn its object about the vertical axis.
class ControlObj : public Component {
public:
    void ListFields(FieldList& fields) override;

    float rotateSpeed = 300;

protected:
    void OnFrame() override;
};

// Knows which level was chosen. Loading it is left to the level's scene.
class BrizzManager : public Component {
public:
    void LoadLevel([[maybe_unused]] int levelNo) {}

    int m_CurLevelNo = 0;

protected:
    void OnCreated() override;
};

// These two only mark an object: as an effect that ends by itself, and as the way to a scene.
class Lifespan : public Component {};

class LoadThisLevel : public Component {
public:
    void ListFields(FieldList& fields) override;

    std::string sceneName = "SceneNameHere";
};

}  // namespace marlune
