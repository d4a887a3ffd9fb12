/*
 * Shows toasts in a ring of views, each made when its slot is first reached and reused from then
 * on.
 */
#include "core/overlays/ToastManager.h"

#include "core/AssetsNameStrings.h"
#include "core/overlays/ToastView.h"
#include "core/ui/UIManager.h"

namespace marlune {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void ToastManager::ShowToast(const std::string& toast, bool isHappy) {
    // With an m_Size of 3, slot 2 is followed by slot 0.
    currentIndex = (currentIndex + 1) % m_Size;
    Ref<ToastView>& view = m_toastViewArray[currentIndex];
    if (!view) {
        Ref<SceneObject> screen;
        UIManager::Instance().GetView(ScreenFolder::kCommon, UIViewName::UIVN_COMMON_TOAST, screen, false);
        UIManager::Instance().ShowView(screen);
        view = screen->Require<ToastView>();
    } else if (view->Object().IsActive()) {
        // The ring has come round to a toast still on screen, which gives way to the new one.
        view->SetHide();
    }
    view->SetShow(toast, isHappy, kShowSeconds);
}

}  // namespace marlune
