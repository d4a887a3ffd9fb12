/*
 * Names the fields of a fish's sketch for the reflection list, starting from FishSketch, whose
 * marks, fins and eye list their own fields in the same way.
 */
#include "engine/render/fish/FishSketch.h"

#include "engine/render/Model.h"

namespace marlune {

// Not every kind heeds every field: a patch ignores size, scales ignore edge, and spacing counts
// only for spots and scales. Sheet applies count and step to all kinds.
void FishMark::ListFields(FieldList& fields) {
    fields.Add("kind", kind);
    fields.Add("points", points);
    fields.Add("size", size);
    fields.Add("spacing", spacing);
    fields.Add("color", color);
    fields.Add("edge", edge);
    fields.Add("count", count);
    fields.Add("step", step);
}

void FishFin::ListFields(FieldList& fields) {
    fields.Add("outline", outline);
    fields.Add("flare", flare);
    fields.Add("colors", colors);
    fields.Add("edge", edge);
    fields.Add("dots", dots);
    fields.Add("rayColor", rayColor);
    fields.Add("rays", rays);
}

void FishEye::ListFields(FieldList& fields) {
    fields.Add("at", at);
    fields.Add("size", size);
    fields.Add("turn", turn);
    fields.Add("iris", iris);
    fields.Add("lid", lid);
}

void FishSketch::ListFields(FieldList& fields) {
    fields.Add("nose", nose);
    fields.Add("body", body);
    fields.Add("boxiness", boxiness);
    fields.Add("colors", colors);
    fields.Add("marks", marks);
    fields.Add("paintedFromAbove", paintedFromAbove);
    fields.Add("fins", fins);
    fields.Add("eye", eye);
    fields.Add("extras", extras);
}

}  // namespace marlune
