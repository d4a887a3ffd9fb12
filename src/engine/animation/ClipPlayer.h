// Plays clips by name, one at a time. See AnimationSet.h for how clips are written.
//
//     "ClipPlayer": {"animation": "Animations/Fish"}
//     "ClipPlayer": {"animation": {"clips": [{"name": "spin", "loop": true,
//                                             "tracks": [{"field": "rotation.z", "keys": [[0, 0], [1.2, -360]]}]}]}}
//
// The first clip is the default one, which starts whenever the object is activated unless "playOnActivate" is false.
#pragma once

#include <map>

#include "engine/animation/AnimationDriver.h"

namespace marlune {

class ClipPlayer : public AnimationDriver {
public:
    // A clip that is already playing goes on undisturbed. Naming a clip that is not there throws, here and below.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void Play() { Play(DefaultClip()); }
    void CrossFade(std::string_view name, float seconds = 0.3f);
    // Leaves the pose as it is.
    void Stop() { m_IsStopped = true; }
    bool IsPlaying() const { return !m_IsStopped && !IsFinished(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip() == name; }

    bool HasClip(std::string_view name) const { return animation && animation->Find(name); }
    std::vector<std::string> ClipNames() const;
    std::string DefaultClip() const;
    float ClipLength(std::string_view name) const { return RequireClip(name).length; }
    bool IsLooping(std::string_view name) const;
    // For this player only.
    void SetLooping(std::string_view name, bool loops);

    void ListFields(FieldList& fields) override;

    bool playOnActivate = true;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Step(float seconds) override;

private:
    std::map<std::string, bool, std::less<>> m_LoopOverrides;
    bool m_IsStopped = true;
};

}  // namespace marlune
