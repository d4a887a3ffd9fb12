// One level's stone on the map. It is still until the map gives its animator a speed.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class Animator;
class Button;

class LevelItem : public Component {
public:
    void SetAnimatorSpeed(float speed);
    void ShowLevel(int levelId, int star);
    Button& GetButton() const { return *m_Button; }

protected:
    void OnCreated() override;

private:
    Ref<Animator> m_Animator;
    Ref<Button> m_Button;
};

}  // namespace marlune
