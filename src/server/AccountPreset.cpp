/*
 * A preset is read from a JSON file by Named, and Set can then change single fields. Both go
 * through the names in ListFields, so renaming one there breaks the files and assignments that use
 * it.
 */
#include "server/AccountPreset.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "server/model/Content.h"

namespace marlune::server {

AccountPreset AccountPreset::Named(const std::string& name) {
    return ReadServerFile<AccountPreset>("Presets/" + name);
}

void AccountPreset::Set(const std::string& assignment) {
    const std::vector<std::string> sides = Split(assignment, '=');
    if (sides.size() != 2) {
        throw ContentError(assignment + " is not NAME=VALUE");
    }
    // Turns "level=12" into the JSON object {"level": 12} and reads it over this preset. The value
    // is put in as it stands, so a text value would need its own quotes.
    ReadJson(fmt::format(R"({{"{}": {}}})", sides[0], sides[1]), *this, assignment);
}

void AccountPreset::ListFields(FieldList& fields) {
    fields.Add("level", level);
    fields.Add("tutorialDone", tutorialDone);
    fields.Add("checkInDue", checkInDue);
    fields.Add("coins", coins);
    fields.Add("diamonds", diamonds);
    fields.Add("energy", energy);
    fields.Add("friendPoints", friendPoints);
    fields.Add("props", props);
    fields.Add("tanks", tanks);
    fields.Add("fish", fish);
    fields.Add("fishLevel", fishLevel);
    fields.Add("fullTank", fullTank);
    fields.Add("ornaments", ornaments);
    fields.Add("friends", friends);
}

}  // namespace marlune::server
