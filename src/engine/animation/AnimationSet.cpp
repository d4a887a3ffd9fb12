/*
 * Turns the JSON of an animation into clips that can be sampled at a time. Read does it in a fixed
 * order: the field lists fill the structs, each track's raw key text is parsed, tracks that drive
 * one field get one channel number, then lengths are settled and transitions checked. Sampling
 * leans on what that leaves behind: a track has at least one key, and its key times never go down.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/reflect/JsonText.h"
#include "engine/resource/JsonAsset.h"

namespace marlune {
namespace {

// The value passed in is both the default and the starting point that the reader writes over.
template <class T>
T ReadAs(const Json& json, T value, const std::string& where) {
    ReadJsonValue(json, &value, FieldTypeOf<T>(), where);
    return value;
}

AnimationKey ReadKey(const Json& json, const AnimationTrack& track, const std::string& where) {
    if (!json.is_array() || json.size() < 2 || json.size() > 3) {
        throw ContentError(where + ": a key is [time, value] or [time, value, ease]");
    }
    AnimationKey key{.time = ReadAs(json[0], 0.0f, where)};
    // A key's own ease wins over the track's.
    key.ease = json.size() > 2 ? ReadAs(json[2], track.ease, where) : track.ease;
    const Json& value = json[1];
    if (value.is_string()) {
        // The kind of the field is not known here, so a string is kept as text and also tried as a
        // colour. Text that is no colour leaves kClear as the value.
        key.text = value.get<std::string>();
        const Color color = Color::Parse(key.text).value_or(kClear);
        key.value = {color.r, color.g, color.b, color.a};
    } else if (value.is_boolean()) {
        key.value = Vec4(value.get<bool>() ? 1 : 0);
    } else {
        // A scale written as [x, y] leaves z whole.
        key.value = ReadAs(value, Vec4(track.field == "scale" ? 1 : 0), where);
    }
    return key;
}

// Runs once the track's other fields are in, because ReadKey needs its ease and its field name for
// the defaults.
void ReadKeys(AnimationTrack& track, const std::string& where) {
    const Json written = ParseJson(track.writtenKeys.text, where);
    // An empty list is refused because EndOf takes the last key and ValueAt indexes the keys
    // without asking.
    if (!written.is_array() || written.empty()) {
        throw ContentError(where + ": expected a list of keys");
    }
    for (const Json& json : written) {
        track.keys.push_back(ReadKey(json, track, where));
    }
    // Equal times pass, which allows a sudden jump: with [0.5, 0] followed by [0.5, 1], the value
    // is 1 from 0.5 on.
    if (!std::ranges::is_sorted(track.keys, {}, &AnimationKey::time)) {
        throw ContentError(where + ": the keys must be in order of time");
    }
}

// A clip with neither tracks nor events ends at 0.
float EndOf(const AnimationClip& clip) {
    float end = 0;
    for (const AnimationTrack& track : clip.tracks) {
        end = std::max(end, track.keys.back().time);
    }
    for (const AnimationEvent& event : clip.events) {
        end = std::max(end, event.time);
    }
    return end;
}

void Read(AnimationSet& set, const JsonSource& source) {
    ReadJson(source.text, set, source.where);
    if (set.clips.empty()) {
        throw ContentError(source.where + ": an animation needs a clip");
    }
    std::map<std::pair<std::string, std::string>, std::size_t> channels;
    for (AnimationClip& clip : set.clips) {
        for (AnimationTrack& track : clip.tracks) {
            ReadKeys(track, fmt::format("{}: clip \"{}\", track \"{}\"", source.where, clip.name, track.field));
            // The size is taken before the insertion, so new pairs of path and field are numbered
            // 0, 1, 2 and so on. A pair met before, in this clip or an earlier one, keeps its
            // number because try_emplace leaves the entry alone.
            track.channel = channels.try_emplace({track.path, track.field}, channels.size()).first->second;
        }
        // Zero or less counts as left out. A written length stands even when keys or events lie
        // beyond it.
        clip.length = clip.length > 0 ? clip.length : EndOf(clip);
    }
    set.channelCount = channels.size();
    for (const AnimationTransition& transition : set.transitions) {
        // An empty `from` means any clip and passes, while `to` must name one. This waits until
        // here because it searches the finished clips.
        if (!set.Find(transition.to) || !(transition.from.empty() || set.Find(transition.from))) {
            throw ContentError(fmt::format("{}: the transition from \"{}\" to \"{}\" names a clip that is not there",
                                           source.where, transition.from, transition.to));
        }
    }
}

}  // namespace

std::size_t AnimationTrack::KeyIndexAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    return after == keys.begin() ? 0 : after - keys.begin() - 1;
}

// Holds the first value before the first key and the last value after the last. Between [0, 0] and
// [0.25, 20] with a Linear ease, a time of 0.125 is halfway and gives 10.
Vec4 AnimationTrack::ValueAt(float time) const {
    const std::size_t index = KeyIndexAt(time);
    const AnimationKey& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) {
        return from.value;
    }
    const AnimationKey& to = keys[index + 1];
    // The divisor is above zero even when keys share a time: `from` is earlier than the time asked
    // for, and `to` is later.
    return from.value + (to.value - from.value) * Evaluate(to.ease, (time - from.time) / (to.time - from.time));
}

// `keys` and `channel` are not listed, since Read derives them from these.
void AnimationTrack::ListFields(FieldList& fields) {
    fields.Add("path", path);
    fields.Add("field", field);
    fields.Add("ease", ease);
    fields.Add("relative", relative);
    fields.Add("keys", writtenKeys);
}

void AnimationEvent::ListFields(FieldList& fields) {
    fields.Add("time", time);
    fields.Add("call", call);
}

void AnimationClip::ListFields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("length", length);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
    fields.Add("events", events);
    fields.Add("hooks", hooks);
}

void AnimationTransition::ListFields(FieldList& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("when", when);
    fields.Add("atEnd", atEnd);
    fields.Add("fade", fade);
}

std::shared_ptr<AnimationSet> AnimationSet::Load(const std::string& key) {
    return LoadJsonAsset<AnimationSet>(key, Read);
}

// Of clips with the same name the first is found. The pointer leads into `clips`, so it holds only
// while the set lives and that vector is unchanged.
const AnimationClip* AnimationSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void AnimationSet::ListFields(FieldList& fields) {
    fields.Add("clips", clips);
    fields.Add("transitions", transitions);
}

}  // namespace marlune
