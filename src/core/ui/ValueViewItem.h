// A number that counts to its new amount instead of jumping there. It writes the text of its child "Num".
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class Text;

class ValueViewItem : public Component {
public:
    // Stops counting and takes this as the number shown, without writing the text.
    void InitValue(int amount);
    // Counts on from the number shown now. Deactivating the object stops the count where it is.
    void SetValue(int amount);

protected:
    void OnCreated() override;

private:
    Routine Count(int step);

    // The number shown, and the one it is heading for.
    int value = 0;
    int num = 0;
    // Ticks a second, and so roughly how many ticks a large change takes.
    float fre = 59.9f;
    Ref<Text> m_Text;
};

}  // namespace marlune
