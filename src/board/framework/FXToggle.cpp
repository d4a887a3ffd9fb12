/*
 * Connects four named scene buttons to an audio player. An FXTracker passes a tap on, with its own
 * IamA, to FXToggle::slaveClick, which swaps the visible button of that pair and then changes the
 * player. FXToggle looks everything up once, when created, and isScriptBroken guards every later
 * click.
 */
#include "board/framework/FXToggle.h"

#include "board/framework/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/World.h"

namespace marlune {
namespace {

using enum soundButtonType;

// Each off name must directly follow its on name, because ShowPair reaches the off button at index
// + 1.
constexpr std::array kButtonNames{"FX Button on", "FX Button off", "Music Button on", "Music Button off"};

template <class T>
Ref<T> FindOn(std::string_view objectName) {
    const Ref<SceneObject> object = World::Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void FXToggle::OnCreated() {
    m_Audio = FindOn<AudioPlayer>("GameManagerPanel");
    std::ranges::transform(kButtonNames, m_Buttons.begin(), World::Find);
    // A button that was not found is a null Ref, so a single one is enough to disable both pairs.
    isScriptBroken = !m_Audio || std::ranges::count(m_Buttons, Ref<SceneObject>()) > 0;
    if (isScriptBroken) {
        Console::Log("FXToggle is missing its audio player or one of its buttons, and will do nothing");
        return;
    }
    // Without any tracks both music buttons are hidden, whereas the effects pair shows exactly one
    // button.
    const bool hasMusic = !m_Audio->bgm.empty();
    ShowPair(FX_ON, m_Audio->enableSoundFX, !m_Audio->enableSoundFX);
    ShowPair(MUSIC_ON, hasMusic && m_Audio->enableMusic, hasMusic && !m_Audio->enableMusic);
}

void FXToggle::ShowPair(soundButtonType onButton, bool showsOn, bool showsOff) const {
    const auto index = static_cast<std::size_t>(onButton);
    m_Buttons.at(index)->SetActive(showsOn);
    m_Buttons.at(index + 1)->SetActive(showsOff);
}

void FXToggle::slaveClick(soundButtonType button) {
    if (isScriptBroken) {
        return;
    }
    // Tapping FX_OFF, for example, makes this true: the on button appears and enableSoundFX
    // becomes true.
    const bool switchesOn = button == FX_OFF || button == MUSIC_OFF;
    if (button == FX_ON || button == FX_OFF) {
        ShowPair(FX_ON, switchesOn, !switchesOn);
        m_Audio->enableSoundFX = switchesOn;
    } else {
        ShowPair(MUSIC_ON, switchesOn, !switchesOn);
        m_Audio->toggleBGM();
    }
}

void FXTracker::ListFields(FieldList& fields) {
    fields.Add("IamA", IamA);
}

void FXTracker::OnCreated() {
    m_Toggle = FindOn<FXToggle>("Sound Buttons");
    if (!m_Toggle) {
        Console::Log("FXTracker is missing the FXToggle on \"Sound Buttons\", and will do nothing");
    }
}

void FXTracker::OnPointerTap() {
    if (m_Toggle) {
        m_Toggle->slaveClick(IamA);
    }
}

}  // namespace marlune
