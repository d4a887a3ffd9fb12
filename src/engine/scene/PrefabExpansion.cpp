/*
 * Flattens a prefab's JSON recursively, so that the result needs no other file. A template first
 * has its parameters filled in; then its include and its styles are expanded the same way and
 * merged, and the node's own keys go on top. Children are repeated and expanded before that merge,
 * which matches them to inherited ones by name or path. Style and include files are read once and
 * kept, and each use works on a copy.
 */
#include "engine/scene/PrefabExpansion.h"

#include <fmt/format.h>
#include <map>

#include "engine/base/Strings.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

// Counts steps into children as well as into styles and includes, and so ends a style or include
// that leads back to itself.
constexpr int kDeepestNesting = 64;

Json ReadJsonFile(const std::string& key) {
    return ParseJson(Resources::Require(key, ".json"), key + ".json");
}

std::map<std::string, Json> ReadStyles() {
    std::map<std::string, Json> styles;
    for (const std::string& key : Resources::List("Styles", ".json")) {
        const Json file = ReadJsonFile(key);
        for (const auto& [name, style] : file.items()) {
            // All style files share one set of names, so a name must be unique across them, not
            // only within its file.
            if (!styles.emplace(name, style).second) {
                throw ContentError(fmt::format("{}.json: the style \"{}\" is defined twice", key, name));
            }
        }
    }
    return styles;
}

const Json& Style(const std::string& name, const std::string& where) {
    // Read at the first use of any style and kept from then on.
    static const std::map<std::string, Json> styles = ReadStyles();
    const auto found = styles.find(name);
    if (found == styles.end()) {
        throw ContentError(fmt::format("{}: unknown style \"{}\"", where, name));
    }
    return found->second;
}

const Json& Included(const std::string& key, const std::string& where) {
    static std::map<std::string, Json> files;
    if (!files.contains(key)) {
        // Checked here so that the error names the place that includes the file.
        if (!Resources::Find(key, ".json")) {
            throw ContentError(fmt::format("{}: there is no \"{}\" to include", where, key));
        }
        files.emplace(key, ReadJsonFile(key));
    }
    return files.at(key);
}

// A text that is just "$n" becomes the parameter itself and keeps its type, while "${n}" is
// spliced in as text. With n = 3, "$n" gives the number 3 and "Slot${n}" gives "Slot3". Unknown
// names stay as they are, so a later step such as Repeats can still fill them.
Json SubstituteText(std::string text, const Json& parameters) {
    if (text.starts_with('$') && parameters.contains(text.substr(1))) {
        return parameters[text.substr(1)];
    }
    if (text.find("${") != std::string::npos) {
        for (const auto& [name, value] : parameters.items()) {
            text = ReplaceAll(text, "${" + name + "}", value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return text;
}

// Only values are replaced, at any depth; the keys of objects stay as written.
void Substitute(Json& json, const Json& parameters) {
    if (json.is_string()) {
        json = SubstituteText(json.get<std::string>(), parameters);
    } else if (json.is_structured()) {
        for (Json& member : json) {
            Substitute(member, parameters);
        }
    }
}

// An empty name matches nothing, so unnamed children are added and not merged.
Json* FindChild(Json& node, const std::string& name, std::size_t among) {
    for (std::size_t i = 0; i < among && !name.empty(); ++i) {
        if (node["children"][i].value("name", "") == name) {
            return &node["children"][i];
        }
    }
    return nullptr;
}

void MergeFields(Json& base, const Json& own) {
    // Objects merge key by key, while anything else, arrays included, is replaced whole: {"x": 1,
    // "y": 2} with {"y": 5} gives x 1 and y 5, but [1, 2] with [3] gives [3]. An own null also
    // replaces, and PrefabNode::Compile then skips that key, which is how an inherited component
    // can be taken away.
    if (!base.is_object() || !own.is_object()) {
        base = own;
        return;
    }
    for (const auto& [key, value] : own.items()) {
        MergeFields(base[key], value);
    }
}

void MergeNode(Json& base, const Json& own);

// Only the first `inherited` children can be merged into, so that a node may list several of one name.
void MergeChild(Json& parent, Json child, std::size_t inherited) {
    const std::string name = child.value("name", "");
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) {
        if (Json* same = FindChild(parent, name, inherited)) {
            MergeNode(*same, child);
        } else {
            parent["children"].push_back(std::move(child));
        }
    } else if (Json* between = FindChild(parent, name.substr(0, slash), parent["children"].size())) {
        // "Panel/Title" goes into the child "Panel" as "Title". All children on the way are
        // searched, also those this node has just added, and a last part that isn't found there
        // becomes a new child.
        child["name"] = name.substr(slash + 1);
        MergeChild(*between, std::move(child), (*between)["children"].size());
    } else {
        // An outer node may still have the path; if none does, compiling the tree reports it.
        parent["children"].push_back(std::move(child));
    }
}

void MergeNode(Json& base, const Json& own) {
    for (const auto& [key, value] : own.items()) {
        if (key != "children") {
            MergeFields(base[key], value);
            continue;
        }
        // Taken before the loop, because the children added in it must not count as inherited.
        const std::size_t inherited = base["children"].size();
        for (const Json& child : value) {
            MergeChild(base, child, inherited);
        }
    }
}

// Makes one copy for each step of "each", which is a count or an array of parameter sets. A count
// of 2 with the name "Slot${n}" gives "Slot1" and "Slot2"; i starts at 0 and n at 1. A count of 0
// or an empty array gives no node at all.
std::vector<Json> Repeats(Json node) {
    if (!node.contains("each")) {
        return {std::move(node)};
    }
    const Json each = node["each"];
    node.erase("each");
    std::vector<Json> copies;
    const int count = each.is_array() ? static_cast<int>(each.size()) : each.get<int>();
    for (int i = 0; i < count; ++i) {
        Json parameters = {{"i", i}, {"n", i + 1}};
        if (each.is_array()) {
            // Applied over i and n, so an entry may redefine them.
            parameters.update(each[i]);
        }
        // Done before the copy is expanded, so its "with" can pass "$i" on to a style or an
        // include.
        Substitute(copies.emplace_back(node), parameters);
    }
    return copies;
}

Json ExpandNode(Json node, const std::string& where, int depth);

// The source is a copy, since filling in the parameters rewrites it and the kept styles and files
// must not change.
Json ExpandTemplate(Json source, const Json& arguments, const std::string& where, int depth) {
    Json parameters = source.value("params", Json::object());
    parameters.update(arguments);
    Substitute(source, parameters);
    // Passed on, so that a style built on another takes that one's parameters too.
    parameters.update(source.value("with", Json::object()));
    // Applied again because the source's own "with" may just have overwritten them. With a default
    // of 1, a "with" of 2 and an argument of 3, the bases get 3; without the argument the source
    // itself uses 1 and its bases get 2.
    parameters.update(arguments);
    source["with"] = parameters;
    return ExpandNode(std::move(source), where, depth + 1);
}

Json ExpandBases(const Json& node, const std::string& where, int depth) {
    const Json arguments = node.value("with", Json::object());
    Json base = Json::object();
    if (node.contains("include")) {
        const std::string key = node["include"];
        base = ExpandTemplate(Included(key, where), arguments, where + " > " + key + ".json", depth);
        // Adds the file's name only if the included root has none: "UI/Button" gives "Button".
        base.emplace("name", key.substr(key.rfind('/') + 1));
    }
    // Merged in the listed order, so a later style wins over an earlier one and over the include.
    for (const Json& name : node.value("style", Json::array())) {
        const std::string style = name;
        MergeNode(base, ExpandTemplate(Style(style, where), arguments, where + " > style " + style, depth));
    }
    return base;
}

Json ExpandNode(Json node, const std::string& where, int depth) {
    if (depth > kDeepestNesting) {
        throw ContentError(where + ": nested too deeply; does a style or an include lead back to itself?");
    }
    try {
        Json expanded = ExpandBases(node, where, depth);
        Json children = Json::array();
        for (const Json& listed : node.value("children", Json::array())) {
            for (Json& child : Repeats(listed)) {
                const std::string childWhere = where + "/" + child.value("name", "");
                children.push_back(ExpandNode(std::move(child), childWhere, depth + 1));
            }
        }
        node["children"] = std::move(children);
        // These have done their work in ExpandBases and must not be merged into the plain tree.
        for (const char* key : {"include", "style", "with", "params"}) {
            node.erase(key);
        }
        MergeNode(expanded, node);
        return expanded;
    } catch (const Json::exception& error) {
        // Gives a JSON type error its place in the tree.
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace

Json ExpandPrefab(const Json& root, const std::string& where) {
    if (!root.is_object()) {
        throw ContentError(where + ": expected an object");
    }
    // The root is treated as a template without arguments, so the defaults in its own "params"
    // apply.
    return ExpandTemplate(root, Json::object(), where, 0);
}

}  // namespace marlune
