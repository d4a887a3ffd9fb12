/*
 * Gives several independent scene components their behaviour: score texts, screen anchoring, drag
 * rotation and the chosen level number. They do not call one another and depend on outside state
 * instead, such as the current board, the main camera and the stored level choice. Anchoring and
 * the level number are worked out once, rotation runs per frame, and the texts change only when
 * txtUpdate is called.
 */
#include "board/framework/SceneHelpers.h"

#include "board/BrizzGameManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"

namespace marlune {
namespace {

constexpr int kAnchorsInARow = 3;
// How much of a pointer's movement one screen pixel is.
constexpr float kMovementPerPixel = 0.1f;

// `side` is -1, 0 or 1.
float AlongAxis(int side, float halfExtent, float inset) {
    // With a half extent of 5 and an inset of 1, side 1 gives 4 and side -1 gives -4. In the
    // middle there is no edge to move in from, so the inset is a plain shift to the right or up.
    return side == 0 ? inset : side * (halfExtent - inset);
}

}  // namespace

void VisualManager::ListFields(FieldList& fields) {
    fields.Add("scoreTxtObject", scoreTxtObject);
    fields.Add("movesTxtObject", movesTxtObject);
}

void VisualManager::txtUpdate() const {
    // Either text may be unset, but as soon as one is set, QuorlUtils::cgm must point to a board.
    if (scoreTxtObject) {
        scoreTxtObject->text = std::to_string(QuorlUtils::cgm->score);
    }
    if (movesTxtObject) {
        movesTxtObject->text = std::to_string(QuorlUtils::cgm->moves);
    }
}

void AnchorMultiResolution::ListFields(FieldList& fields) {
    fields.Add("anchor", anchor);
    fields.Add("pixelInsetX", pixelInsetX);
    fields.Add("pixelInsetY", pixelInsetY);
    fields.Add("xTransform", xTransform);
    fields.Add("yTransform", yTransform);
    fields.Add("orthoSize", orthoSize);
    fields.Add("viewOnUpdate", viewOnUpdate);
}

void AnchorMultiResolution::OnStarted() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        Console::Log("There is no main camera to anchor to");
        Console::Log("The anchor is measured from the origin");
    } else if (camera->orthographic) {
        orthoSize = camera->HalfViewAt(0).y;
    } else {
        Console::Log("Camera is not set to orthographic!");
    }
    // World units per pixel. With an orthoSize of 5 on a display 1000 pixels high this is 5 / 500
    // = 0.01, so an inset of 20 pixels becomes 0.2 units. orthoSize must be final by now.
    const float pixelFactor = orthoSize / (Display::Height() * 0.5f);
    const Vec2 half = Display::Size() * 0.5f * pixelFactor;
    // Reads the enum as a grid of three rows from the top left, so its order matters: BottomCenter
    // is 7, which gives column 7 % 3 - 1 = 0 and row 1 - 7 / 3 = -1.
    const int column = static_cast<int>(anchor) % kAnchorsInARow - 1;
    const int row = 1 - static_cast<int>(anchor) / kAnchorsInARow;
    const float privInsetX = pixelInsetX * pixelFactor;
    const float privInsetY = pixelInsetY * pixelFactor;
    const Vec2 offset{AlongAxis(column, half.x, privInsetX) + xTransform,
                      AlongAxis(row, half.y, privInsetY) + yTransform};
    const Vec2 origin = camera ? Vec2(camera->Object().Position()) : Vec2(0);
    Object().SetPosition({origin + offset, Object().Position().z});
}

void ControlObj::ListFields(FieldList& fields) {
    fields.Add("rotateSpeed", rotateSpeed);
}

void ControlObj::OnFrame() {
    if (Input::PointerHeld() && !EventSystem::IsPointerOverUi()) {
        // Moving 10 pixels to the right in a frame of 0.02 seconds at speed 300 turns the object
        // by -(10 * 0.1 * 0.02 * 300) = -6.
        Object().Rotate(kUp * -Input::PointerDelta().x * kMovementPerPixel * Time::DeltaTime() * rotateSpeed);
    }
}

void BrizzManager::OnCreated() {
    m_CurLevelNo = PlayerprefsMg::Require(PlayerprefsStr::SELECT_LEVEL_INFO).LevelNo;
}

void LoadThisLevel::ListFields(FieldList& fields) {
    fields.Add("sceneName", sceneName);
}

}  // namespace marlune
