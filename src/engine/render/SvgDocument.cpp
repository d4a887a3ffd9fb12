/*
 * Parses SVG text, reads the root's size and data attributes, puts a copy of its target in place
 * of each <use>, and prints the changed tree back to text. Read runs these steps in order, and the
 * size check comes first, so a document without an <svg> root stops there. The helpers report
 * faults as std::invalid_argument without knowing the file; Parse turns these into a ContentError
 * that names it.
 */
#include "engine/render/SvgDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/reflect/JsonFields.h"

namespace marlune {
namespace {

constexpr int kMostUses = 5000;  // also ends a <use> that leads back to itself
constexpr float kLargestSide = 16384;

// Leaves the numbers as they are when the attribute is absent.
void ReadNumbers(pugi::xml_node element, const char* name, float* numbers, int count) {
    if (!element.attribute(name)) {
        return;
    }
    std::string text = element.attribute(name).value();
    // Commas count as spaces, so "0,0,64,32" and "0 0 64 32" read alike.
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    for (int index = 0; index < count; ++index) {
        if (!(stream >> numbers[index])) {
            throw std::invalid_argument(fmt::format("{} must hold {} number(s)", name, count));
        }
    }
}

// The viewBox gives the size, and width and height each override their own side: "0 0 64 32" with
// a width of 128 gives 128 by 32.
Vec2 ReadSize(pugi::xml_node root) {
    Vec4 viewBox(0);
    ReadNumbers(root, "viewBox", &viewBox.x, 4);
    Vec2 size(viewBox.z, viewBox.w);
    ReadNumbers(root, "width", &size.x, 1);
    ReadNumbers(root, "height", &size.y, 1);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw std::invalid_argument("its root must be an <svg> with a sensible width and height");
    }
    return size;
}

// The rasteriser skips <use>, so each becomes a group that holds a copy of what it points at.
void Expand(pugi::xml_node use, pugi::xml_node root) {
    const std::string link = use.attribute(use.attribute("href") ? "href" : "xlink:href").value();
    const pugi::xml_node original =
        root.find_node([&](pugi::xml_node node) { return link == std::string("#") + node.attribute("id").value(); });
    // A bare "#" has to be refused by its length, because it would match the first element that
    // has no id.
    if (!original || link.size() < 2) {
        throw std::invalid_argument(fmt::format("a <use> points at \"{}\", which is not there", link));
    }
    // A target that is the <use> itself or one of its ancestors would be copied into itself
    // without end.
    if (original == use || original.find_node([&](pugi::xml_node node) { return node == use; })) {
        throw std::invalid_argument(fmt::format("\"{}\" contains itself", link));
    }
    pugi::xml_document copy;
    // Without its id the copy cannot be taken for the original when a later link is looked up.
    copy.append_copy(original).remove_attribute("id");
    // The offset comes after the element's own transform, so it is applied to the shape first:
    // "rotate(90)" with an x of 10 becomes "rotate(90) translate(10 0)".
    const std::string transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                              use.attribute("x").as_float(), use.attribute("y").as_float());
    for (const char* name : {"href", "xlink:href", "x", "y", "transform"}) {
        use.remove_attribute(name);
    }
    // Renaming in place keeps the element's position in the drawing order, and its other
    // attributes, such as a fill, pass to the copy as the group's.
    use.set_name("g");
    use.append_attribute("transform") = transform.c_str();
    use.append_copy(copy.first_child());
}

// Children are visited after the expansion, so a <use> inside a fresh copy is expanded too. The
// count is shared by the whole walk and so limits the document, not one branch.
void ExpandUses(pugi::xml_node element, pugi::xml_node root, int& usesLeft) {
    if (std::string_view(element.name()) == "use") {
        if (--usesLeft < 0) {
            throw std::invalid_argument("it has too many <use> elements, or one that contains itself");
        }
        Expand(element, root);
    }
    for (const pugi::xml_node child : element.children()) {
        ExpandUses(child, root, usesLeft);
    }
}

SvgDocument Read(const std::string& source) {
    pugi::xml_document xml;
    if (const pugi::xml_parse_result result = xml.load_buffer(source.data(), source.size()); !result) {
        const auto end = source.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(source));
        throw std::invalid_argument(
            fmt::format("line {}: {}", 1 + std::count(source.begin(), end, '\n'), result.description()));
    }
    const pugi::xml_node root = xml.child("svg");
    SvgDocument svg;
    svg.size = ReadSize(root);
    ReadNumbers(root, "data-slice", &svg.border.x, 4);
    ReadNumbers(root, "data-pivot", &svg.pivot.x, 2);
    ReadNumbers(root, "data-ppu", &svg.pixelsPerUnit, 1);
    ReadNumbers(root, "data-density", &svg.density, 1);
    ReadNumbers(root, "data-angles", &svg.modelAngles.x, 3);
    svg.model = root.attribute("data-model").value();
    if (svg.pixelsPerUnit <= 0 || svg.density <= 0) {
        throw std::invalid_argument("data-ppu and data-density must be above 0");
    }
    int usesLeft = kMostUses;
    ExpandUses(root, root, usesLeft);
    std::ostringstream text;
    // Raw format adds no indentation or line breaks of its own between the elements.
    root.print(text, "", pugi::format_raw);
    svg.text = text.str();
    return svg;
}

}  // namespace

SvgDocument SvgDocument::Parse(const std::string& source, const std::string& where) {
    try {
        return Read(source);
    } catch (const std::invalid_argument& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace marlune
