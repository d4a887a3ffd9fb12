// Four buttons in the world that switch an AudioPlayer's sounds and music. They find each other by their names, and
// do nothing when one is missing.
#pragma once

#include <array>

#include "engine/input/PointerHandlers.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class AudioPlayer;

// Each shows the present state, so a click on an "on" button switches off.
MARLUNE_ENUM(soundButtonType, FX_ON, FX_OFF, MUSIC_ON, MUSIC_OFF);

class FXToggle : public Component {
public:
    void slaveClick(soundButtonType button);

protected:
    void OnCreated() override;

private:
    void ShowPair(soundButtonType onButton, bool showsOn, bool showsOff) const;

    Ref<AudioPlayer> m_Audio;
    // In the order of soundButtonType.
    std::array<Ref<SceneObject>, 4> m_Buttons;
    bool isScriptBroken = false;
};

class FXTracker : public Component, public TouchHandler {
public:
    void OnPointerTap() override;
    void ListFields(FieldList& fields) override;

    soundButtonType IamA = soundButtonType::FX_ON;

protected:
    void OnCreated() override;

private:
    Ref<FXToggle> m_Toggle;
};

}  // namespace marlune
