/*
 * Reads the rows of Screens.json and copies the one with a screen's name onto its view. ListFields
 * sets the names that the fields have in the JSON.
 */
#include "core/ui/ScreenTable.h"

#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

std::vector<ScreenRow> ReadRows() {
    std::vector<ScreenRow> rows;
    ReadJson(Resources::Require("Screens", ".json"), rows, "Screens.json");
    return rows;
}

}  // namespace

void ScreenRow::ListFields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("layer", layer);
    fields.Add("container", container);
    fields.Add("animation", animation);
    fields.Add("single", single);
}

const std::vector<ScreenRow>& ScreenTable::Rows() {
    // Read on the first call and kept, so a later change to the file has no effect.
    static const std::vector<ScreenRow> rows = ReadRows();
    return rows;
}

void ScreenTable::Apply(const std::string& screenName, ViewClass& view) {
    const auto row = std::ranges::find(Rows(), screenName, &ScreenRow::name);
    // A screen without a row keeps the values its view already has, and of two rows with one name
    // the first counts.
    if (row != Rows().end()) {
        view.m_UILayer = row->layer;
        view.m_UIContainer = row->container;
        view.m_UIAnim = row->animation;
        view.m_SingleShow = row->single;
    }
}

}  // namespace marlune
