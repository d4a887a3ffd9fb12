// The base of the components that drive pooled effects. Init takes the parameters, Play starts the effect, and the
// action given to Init reports its end, on which the object goes back to the pool.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <variant>

#include "engine/scene/SceneObject.h"

namespace marlune {

// How far in front of the board an effect plays.
inline constexpr Vec3 kTowardViewer{0, 0, -20};

// A manager fills one of these anew for each effect, so a controller reads it inside Init.
class EffectParms {
public:
    using Value = std::variant<Vec3, int, bool, Ref<SceneObject>>;
    using Entries = std::initializer_list<std::pair<const std::string_view, Value>>;

    void Fill(Entries entries) { m_Values = entries; }
    // Throws for a missing key or another type.
    template <class T>
    T Get(std::string_view key) const {
        return std::get<T>(m_Values.at(key));
    }

private:
    std::map<std::string_view, Value> m_Values;
};

class AnimControl : public Component {
public:
    using Action = std::function<void()>;

    virtual void Init(const EffectParms& parms, Action palyOverAction);
    // Ends the effect after that time.
    virtual void Play(float time);

protected:
    // Runs the end action, once at most for each Init.
    void ReportEnd();
    // Runs the end action and keeps it until the next Init, as a flight does on arrival.
    void RunEnd() const;
    // Upright, and at the given scale.
    void PlaceAt(Vec3 position, Vec3 scale = Vec3(1)) const;

private:
    Routine PlayWait(float time);

    Action m_PlayOverCallBack;
};

}  // namespace marlune
