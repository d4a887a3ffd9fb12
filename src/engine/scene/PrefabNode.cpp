/*
 * Compiles plain JSON into a tree of nodes, then builds scene objects from it as often as asked.
 * Compiling sorts each node's keys into components, children, layout and plain settings, and looks
 * up the component factories. Building first makes the whole tree of objects with their components
 * and only then sets the components' fields, so a field can link to any object in the tree. No
 * hook runs here; the caller refreshes the finished tree.
 */
#include "engine/scene/PrefabNode.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace marlune {
namespace {

// Each as minX, minY, maxX, maxY.
constexpr std::pair<std::string_view, Vec4> kAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"stretch", {0, 0, 1, 1}},
    {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"stretch-y", {0.5f, 0, 0.5f, 1}},
    {"stretch-top", {0, 1, 1, 1}},        {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},       {"stretch-right", {1, 0, 1, 1}},
};

// Takes a name from the table or plain numbers.
Vec4 ReadAnchor(const Json& json, const std::string& where) {
    if (json.is_string()) {
        for (const auto& [name, anchor] : kAnchors) {
            if (name == json.get<std::string>()) {
                return anchor;
            }
        }
        throw ContentError(fmt::format("{}: unknown anchor {}", where, json.dump()));
    }
    Vec4 anchor(0);
    ReadJsonValue(json, &anchor, FieldTypeOf<Vec4>(), where);
    // Two numbers are a point that serves as both corners: [0.5, 1] becomes 0.5, 1, 0.5, 1, the
    // same as "top".
    return json.size() == 2 ? Vec4(anchor.x, anchor.y, anchor.x, anchor.y) : anchor;
}

// Turns distances from the parent's edges into a size and an offset, on stretched axes only; on
// others the margin is ignored. The margin holds the low edges of x and y, then the high ones.
// With 10 and 30 on x and a pivot of 0.5, sizeDelta is -40 and the offset is 10 - 20 = -10.
void ApplyMargin(PrefabNode& node, Vec4 margin) {
    Anchoring& anchoring = node.anchoring;
    for (int axis = 0; axis < 2; ++axis) {
        if (anchoring.anchorMin[axis] != anchoring.anchorMax[axis]) {
            anchoring.sizeDelta[axis] = -margin[axis] - margin[axis + 2];
            node.offset[axis] = margin[axis] + anchoring.sizeDelta[axis] * anchoring.pivot[axis];
        }
    }
}

void ReadPlainKeys(PrefabNode& node, const Json& json, const std::string& where) {
    std::optional<Vec4> margin;
    std::optional<std::string> layer;
    FieldList fields;
    fields.Add("name", node.name);
    fields.Add("tag", node.tag);
    fields.Add("layer", layer);
    fields.Add("active", node.active);
    fields.Add("position", node.offset);
    fields.Add("at", node.offset);
    fields.Add("rotation", node.rotation);
    fields.Add("scale", node.scale);
    fields.Add("size", node.anchoring.sizeDelta);
    fields.Add("margin", margin);
    ReadJsonFields(json, fields, where);

    // After the fields are read, so on a stretched axis the margin replaces a given size and
    // position.
    if (margin) {
        ApplyMargin(node, *margin);
    }
    // Merging strips the path from a child that found its place, so a slash left here means that
    // nothing matched.
    if (node.name.find('/') != std::string::npos) {
        throw ContentError(where + ": no style or include has this path");
    }
    try {
        // With no layer the value stays empty, and BuildObjects keeps the one taken from the
        // parent.
        node.layer = layer ? std::optional(Layers::Number(*layer)) : std::nullopt;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

PrefabNode::ComponentSettings ReadComponent(const std::string& key, Json fields, const std::string& where) {
    // Anything after '#' only makes the key unique, so an object can hold two components of one
    // type: "Label" and "Label#2" both look up "Label".
    const Component::Factory factory = Lifecycle::FindFactory(key.substr(0, key.find('#')));
    if (factory == nullptr) {
        throw ContentError(fmt::format("{}: unknown component \"{}\"", where, key));
    }
    bool enabled = true;
    // Taken out of the fields because it is a setting of the component itself, which Attach
    // applies.
    if (fields.is_object() && fields.contains("enabled")) {
        ReadJsonValue(fields["enabled"], &enabled, FieldTypeOf<bool>(), where + ": " + key + ".enabled");
        fields.erase("enabled");
    }
    return {factory, enabled, std::move(fields), where + ": " + key};
}

using Attached = std::vector<std::pair<Component*, const PrefabNode::ComponentSettings*>>;

// Lists each new component with its settings for Build to fill in later. The settings are pointers
// into the node tree, which must outlive the list.
SceneObject& BuildObjects(const PrefabNode& node, SceneObject* parent, Attached& attached) {
    SceneObject& object = Lifecycle::NewObject(node.name, parent, node.active);
    object.SetTag(node.tag);
    object.SetLayer(node.layer.value_or(object.Layer()));
    object.SetAnchoring(node.anchoring);
    object.SetLocalPosition(node.offset);
    object.SetAnchoredPosition(node.offset);
    object.SetLocalEulerAngles(node.rotation);
    object.SetLocalScale(node.scale);
    for (const auto& settings : node.components) {
        attached.emplace_back(&Lifecycle::Attach(object, settings.factory, settings.enabled), &settings);
    }
    for (const PrefabNode& child : node.children) {
        BuildObjects(child, &object, attached);
    }
    return object;
}

void SetLink(const SceneObject& from, void* link, const FieldType& type, const std::string& path,
             const std::string& where) {
    const Ref<SceneObject> target = from.Find(path);
    if (!target) {
        throw ContentError(fmt::format("{}: there is no object \"{}\"", where, path));
    }
    const auto fits = [&](const auto& component) { return type.setLink(link, component.get()); };
    // The object itself is tried first, then its components in order; the first that the field
    // accepts is linked and the search stops.
    if (!type.setLink(link, target.Get()) && std::ranges::none_of(target->Components(), fits)) {
        throw ContentError(fmt::format("{}: \"{}\" has no component of the field's type", where, path));
    }
}

void SetFields(Component& component, const PrefabNode::ComponentSettings& settings) {
    FieldList fields;
    component.ListFields(fields);
    JsonReadOptions options;
    // Paths are looked up from the component's own object, which is why its tree has to be
    // complete by now.
    options.onLink = [&](void* link, const FieldType& type, const std::string& path, const std::string& where) {
        SetLink(component.Object(), link, type, path, where);
    };
    ReadJsonFields(settings.fields, fields, settings.where, options);
}

}  // namespace

PrefabNode PrefabNode::Compile(const Json& json, const std::string& where) {
    PrefabNode node;
    Json plain = Json::object();
    for (const auto& [key, value] : json.items()) {
        // A null counts as an absent key, so a node can drop something that its style or include
        // brought in.
        if (value.is_null()) {
            continue;
        }
        // A capital first letter marks a component; other keys are the node's own settings.
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            node.components.push_back(ReadComponent(key, value, where));
        } else if (key == "children") {
            for (const Json& child : value) {
                node.children.push_back(Compile(child, where + "/" + child.value("name", "")));
            }
        } else if (key == "anchor") {
            const Vec4 anchor = ReadAnchor(value, where + ".anchor");
            node.anchoring.anchorMin = {anchor.x, anchor.y};
            node.anchoring.anchorMax = {anchor.z, anchor.w};
        } else if (key == "pivot") {
            node.anchoring.pivot = ReadAnchor(value, where + ".pivot");
        } else {
            plain[key] = value;
        }
    }
    // Comes after the loop because the margin needs the anchors and the pivot, in whatever order
    // the keys stood.
    ReadPlainKeys(node, plain, where);
    return node;
}

SceneObject& PrefabNode::Build(SceneObject* parent) const {
    Attached attached;
    SceneObject& root = BuildObjects(*this, parent, attached);
    try {
        for (const auto& [component, settings] : attached) {
            SetFields(*component, *settings);
        }
    } catch (...) {
        // One bad field removes the whole tree. Its components were not created yet, so they get
        // no OnDestroyed, and the error goes on to the caller.
        root.DestroyNow();
        throw;
    }
    return root;
}

}  // namespace marlune
