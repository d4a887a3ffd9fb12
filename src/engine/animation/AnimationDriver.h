// What ClipPlayer and Animator share: playing one clip of an AnimationSet at a time on their object and its children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Component.h"

namespace marlune {

// What a component inherits to hear the events of clips that play on its object.
class AnimationEventHandler {
public:
    virtual void OnAnimationEvent(const std::string& call) = 0;

protected:
    ~AnimationEventHandler() = default;
};

// Names the animation components for scenes and prefabs.
void RegisterAnimationComponents();

class AnimationDriver : public Component {
public:
    // For the engine: moves every active driver on by one frame.
    static void StepAll();

    AnimationDriver();
    ~AnimationDriver() override;

    // Empty when nothing has been played.
    const std::string& CurrentClip() const;
    // 1 when the clip has played through once; it goes on rising after that.
    float NormalizedTime() const;

    void ListFields(FieldList& fields) override;

    std::shared_ptr<AnimationSet> animation;
    float speed = 1;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void Step(float seconds) = 0;

    // Throws, naming the object, when there is no such clip.
    const AnimationClip& RequireClip(std::string_view name) const;
    const AnimationClip* Clip() const { return m_Clip; }
    // Shows the clip's first pose at once, or blends into it from the present one.
    void Begin(const AnimationClip& clip, float fadeSeconds, bool loops);
    void SetLoops(bool loops) { m_Loops = loops; }
    // Events may run any game code, so check that this still lives afterwards.
    void Advance(float seconds);
    bool HasPlayedThrough() const;
    bool IsFinished() const { return m_IsFinished; }

private:
    struct Channel;

    void Pose();
    void RaiseEvents(double from, double to);

    std::shared_ptr<AnimationSet> m_BoundSet;
    std::vector<Channel> m_Channels;
    const AnimationClip* m_Clip = nullptr;
    double m_Time = 0;
    float m_FadeSeconds = 0;
    int m_Plays = 0;
    bool m_Loops = false;
    bool m_IsFinished = true;
};

}  // namespace marlune
