// The keyframed clips of one animated thing and, for an Animator, the transitions between them. It is a .json file, or
// is written in place:
//
//     {"clips": [
//        {"name": "Idle"},
//        {"name": "Pop", "tracks": [
//           {"field": "scale", "ease": "OutBack", "keys": [[0, 0.2], [0.3, 1]]},
//           {"path": "Glow", "field": "Image.color.a", "keys": [[0, 1], [0.5, 0, "InQuad"]]},
//           {"path": "Fin", "field": "rotation.z", "relative": true, "keys": [[0, 0], [0.25, 20], [0.5, 0]]}],
//         "events": [{"time": 0.5, "call": "Destroy"}]}],
//      "transitions": [{"to": "Pop", "when": "IsPlay"}, {"from": "Pop", "to": "Idle", "atEnd": true, "fade": 0.1}]}
//
// A key is [time, value] or [time, value, ease], the ease leading up to it; the track's "ease" (Linear) is for keys
// that name none. "path" leads from the animated object to a child. "field" is one of position, rotation (degrees),
// scale, anchoredPosition, size and active, or "Component.field" for any field that a component lists; add .x .y .z or
// .r .g .b .a for one channel. Numbers, vectors and colours glide; flags, texts and pictures switch at their keys.
// A "relative" track adds to the value the field had before any clip drove it (and multiplies a scale).
// When a clip gives way to one that does not drive a field, the field goes back to that value.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldList.h"
#include "engine/tween/Ease.h"

namespace marlune {

struct AnimationKey {
    float time = 0;
    Vec4 value{0};
    std::string text;  // of a key that is neither number nor colour
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    // The key in force at a time, and the value there.
    std::size_t KeyIndexAt(float time) const;
    Vec4 ValueAt(float time) const;
    void ListFields(FieldList& fields);

    std::string path;
    std::string field;
    Ease ease = Ease::Linear;
    bool relative = false;
    RawJson writtenKeys;

    std::vector<AnimationKey> keys;
    std::size_t channel = 0;  // the same for all of the set's tracks that drive one field
};

struct AnimationEvent {
    void ListFields(FieldList& fields);

    float time = 0;
    std::string call;  // handed to the AnimationEventHandlers on the animated object
};

struct AnimationClip {
    void ListFields(FieldList& fields);

    std::string name;
    float length = 0;  // when left out, it ends with its last key or event
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<std::string> hooks;  // an Animator runs these each frame of the clip; see Animator::RegisterHook
};

// The first that applies is taken, at most one each frame.
struct AnimationTransition {
    void ListFields(FieldList& fields);

    std::string from;  // left out: from any clip, but from `to` itself only on a trigger
    std::string to;
    std::string when;    // a trigger or a bool; "!Name" for a bool that is off; left out: always
    bool atEnd = false;  // only once the clip has played through
    float fade = 0;
};

struct AnimationSet {
    // Shared by all who ask. Throws, naming the file and the place in it, when it is missing or malformed.
    static std::shared_ptr<AnimationSet> Load(const std::string& key);

    const AnimationClip* Find(std::string_view name) const;
    void ListFields(FieldList& fields);

    std::vector<AnimationClip> clips;  // the first is where it starts
    std::vector<AnimationTransition> transitions;
    std::size_t channelCount = 0;
};

}  // namespace marlune
