/*
 * Works out the position from both starting points each frame, so no error builds up: with Mul
 * 0.3, a camera 10 units along moves the background 3.
 */
#include "fishworld/behaviour/BGMap.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

void BGMap::OnStarted() {
    m_Camera = Camera::Main();
    startCameraPos = m_Camera->Object().Position();
    startPos = Object().Position();
}

void BGMap::OnFrame() {
    Object().SetPosition(startPos + (m_Camera->Object().Position() - startCameraPos) * Mul);
}

}  // namespace marlune
