/*
 * Keeps the icon and the dot of each added button, and switches dots by name or loops for the
 * whole list. The loops run in the shared TweenAnimationManager, so StopLoops has to name the same
 * kinds that StartLoops began.
 */
#include "mainscene/menus/MenuHints.h"

#include <algorithm>

#include "core/ui/TweenAnimationManager.h"

namespace marlune {

void MenuHints::Add(std::string name, const SceneObject& button) {
    m_Hints.push_back({std::move(name), button.Child("Icon"), button.Child("New")});
}

bool MenuHints::ShowDot(const std::string& name, bool isShown) const {
    // The first match wins, so a second button added under the same name could not be reached.
    const auto hint = std::ranges::find(m_Hints, name, &Hint::name);
    if (hint == m_Hints.end()) {
        return false;
    }
    hint->dot->SetActive(isShown);
    return true;
}

void MenuHints::StartLoops() const {
    TweenAnimationManager& loops = TweenAnimationManager::Instance();
    for (const Hint& hint : m_Hints) {
        // Any kind other than Shake starts the Move loop.
        if (m_IconLoop == AllEnum::MainAnimation::Shake) {
            loops.AddShake(*hint.icon);
        } else {
            loops.AddMove(*hint.icon);
        }
        loops.AddNewTip(*hint.dot);
    }
}

void MenuHints::StopLoops() const {
    TweenAnimationManager& loops = TweenAnimationManager::Instance();
    for (const Hint& hint : m_Hints) {
        loops.RemoveTween(*hint.icon, m_IconLoop);
        loops.RemoveTween(*hint.dot, AllEnum::MainAnimation::NewTip);
    }
}

}  // namespace marlune
