// Short messages that rise into view and go after two seconds. There is no queue: a sixth replaces the oldest.
#pragma once

#include <array>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Ref.h"

namespace marlune {

class ToastView;

class ToastManager : public Singleton<ToastManager> {
public:
    void ShowToast(const std::string& toast, bool isHappy);

private:
    static constexpr int m_Size = 5;

    std::array<Ref<ToastView>, m_Size> m_toastViewArray;
    int currentIndex = 0;
};

inline void ShowHappyToast(const std::string& toast) {
    ToastManager::Instance().ShowToast(toast, true);
}

inline void ShowSadToast(const std::string& toast) {
    ToastManager::Instance().ShowToast(toast, false);
}

}  // namespace marlune
