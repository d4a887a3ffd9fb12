/*
 * Handles three hand trials: showing a picture, dragging a copy of an icon, and laying out rows of
 * models. A drag creates its copy at the beginning, moves it by a fixed offset and destroys it at
 * the end, so the three handlers rely on running in that order. The rows collect what they create
 * in one list, which a key press later empties.
 */
#include "core/development/TestComponents.h"

#include "core/AssetsNameStrings.h"
#include "core/resource/ImageResManager.h"
#include "core/resource/ResManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

// The first row takes ids 21 to 30 and the second 31 to 40.
constexpr int kFirstAccessory = 21;
constexpr int kModelsInARow = 10;

}  // namespace

void TestCoding::ListFields(FieldList& fields) {
    fields.Add("image", m_image);
}

void TestCoding::OnStarted() {
    m_image->picture = ImageResManager::Instance().GetImage(ImageResType::IRT_GS_PieceColor, 1);
    // Comes after the picture is set, because the size is taken from it.
    m_image->SetNativeSize();
}

void TestSprite::OnCreated() {
    image = Object().GetComponent<Image>();
}

void TestGrid::OnBeginDrag(const PointerEvent& event) {
    temp = Object().Child("Icon").Clone(Object());
    // Climbs three levels up. Keeping the world pose leaves the copy where the icon is seen.
    temp->SetParent(Object().Find("../../.."), KeepPose::World);
    // Measured after the move, since an anchored position depends on the parent. With the copy at
    // (100, 50) and the pointer at (90, 45) this is (10, 5), so a pointer at (200, 100) puts the
    // copy at (210, 105).
    pos = temp->AnchoredPosition() - event.position;
}

void TestGrid::OnDrag(const PointerEvent& event) {
    temp->SetAnchoredPosition(event.position + pos);
}

void TestGrid::OnEndDrag(const PointerEvent& event) {
    // Empty when the drop lands on nothing.
    if (event.hovered) {
        Console::Log(event.hovered->Name());
    }
    temp->Destroy();
}

void TestItem::OnFrame() {
    if (Input::KeyPressed(Key::S)) {
        MakeRow(kFirstAccessory, 0);
        MakeRow(kFirstAccessory + kModelsInARow, z);
    }
    if (Input::KeyPressed(Key::D)) {
        // The list is emptied before the models go, so it keeps no destroyed ones and a second D
        // does nothing. Pressing S twice adds a second set in the same places, and one D removes
        // both.
        for (const Ref<SceneObject>& model : std::exchange(gameObjectList, {})) {
            model->Destroy();
        }
    }
}

void TestItem::MakeRow(int firstId, float depth) {
    for (int i = 0; i < kModelsInARow; ++i) {
        const std::string name = ModelName::MODEL_FISH_TANK_ACCESSORY + std::to_string(firstId + i);
        // A model that fails to load is skipped and leaves a gap, because the place depends on i
        // and not on how many were made.
        if (const auto prefab = ResManager::Instance().Load<Prefab>("Prefabs/Model/Accessory", name)) {
            const Vec3 place = Object().Position() + Vec3(x * static_cast<float>(i), 0, depth);
            gameObjectList.emplace_back(prefab->Instantiate(place, kNoRotation, Object()));
        }
    }
}

}  // namespace marlune
