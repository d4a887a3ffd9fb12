/*
 * Loads the document anew for every read or change, and saves it whole after each write, so
 * nothing is held between calls. addXMLData tries an update first and falls back on
 * addDataByEditor, which in turn leaves a missing file to CreateXML. Numbers are checked on
 * loading, not on writing.
 */
#include "fishworld/preview/XmlTool.h"

#include <pugixml.hpp>
#include <sstream>

#include "core/log/QXDebug.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/resource/Files.h"

namespace marlune {
namespace {

constexpr const char* kRootName = "ModifyInfo";
constexpr const char* kIdAttribute = "fishId";

// Reading and writing both walk this table, so a new field of FishTuning needs one row here to be
// carried both ways. New elements get their attributes in this order.
constexpr std::pair<const char*, std::string FishTuning::*> kAttributes[] = {{kIdAttribute, &FishTuning::fishId},
                                                                             {"name", &FishTuning::name},
                                                                             {"speed", &FishTuning::speed},
                                                                             {"size", &FishTuning::size}};

[[noreturn]] void Fail(const std::string& complaint) {
    throw std::runtime_error(XmlTool::FilePath().string() + ": " + complaint);
}

// The file as a document; a missing one has an empty root.
class TuningDocument {
public:
    TuningDocument() {
        if (!exists(XmlTool::FilePath())) {
            // The root exists in memory only; no file appears until Write saves the document.
            m_Document.append_child(kRootName);
        } else if (const pugi::xml_parse_result result = m_Document.load_file(XmlTool::FilePath().c_str()); !result) {
            Fail(result.description());
        }
        if (!Root()) {
            Fail(std::string("there is no ") + kRootName);
        }
    }

    pugi::xml_node Root() const { return m_Document.child(kRootName); }
    // The ids are compared as text: an element with the id "007" is not found for a fish whose id
    // is "7".
    pugi::xml_node ElementOf(const FishTuning& fish) const {
        return Root().find_child_by_attribute(kIdAttribute, fish.fishId.c_str());
    }

    void Append(const std::string& nodeName, const FishTuning& fish) {
        Write(Root().append_child(("Node_" + nodeName).c_str()), fish);
    }

    // The node is a handle into m_Document, so changing it changes what is saved below. Attributes
    // that are there are overwritten in place, and those outside the table are kept.
    void Write(pugi::xml_node element, const FishTuning& fish) {
        for (const auto& [name, member] : kAttributes) {
            pugi::xml_attribute attribute = element.attribute(name);
            (attribute ? attribute : element.append_attribute(name)).set_value((fish.*member).c_str());
        }
        std::ostringstream text;
        m_Document.save(text, "  ");
        WriteFile(XmlTool::FilePath(), text.str());
    }

private:
    pugi::xml_document m_Document;
};

}  // namespace

std::filesystem::path XmlTool::mPath() {
    return Device::PersistentFolder();
}

std::filesystem::path XmlTool::FilePath() {
    return mPath() / fileName;
}

std::map<int, FishTuning> XmlTool::LoadXml() {
    const TuningDocument document;
    std::map<int, FishTuning> table;
    for (const pugi::xml_node element : document.Root()) {
        FishTuning fish;
        for (const auto& [name, member] : kAttributes) {
            fish.*member = element.attribute(name).value();
        }
        // An absent attribute reads as an empty string, and an id that does not parse becomes 0,
        // so the test below turns both away. One bad element fails the whole load. The name is not
        // checked.
        const int id = ParseInt(fish.fishId).value_or(0);
        if (id <= 0 || !ParseDouble(fish.speed) || !ParseDouble(fish.size)) {
            Fail("the element of the fish \"" + fish.fishId + "\" is malformed");
        }
        fish.fishId = std::to_string(id);
        // When two elements share an id, the later one wins.
        table[id] = fish;
    }
    return table;
}

void XmlTool::addXMLData(const std::string& nodeName, const FishTuning& fish) {
    if (!UpdateXmlData(fish)) {
        addDataByEditor(nodeName, fish);
    }
}

void XmlTool::addDataByEditor(const std::string& nodeName, const FishTuning& fish) {
    if (!exists(FilePath())) {
        CreateXML(nodeName, fish);
    } else if (TuningDocument document; !document.ElementOf(fish)) {
        document.Append(nodeName, fish);
    }
}

// With no file the document is an empty root, so no element is found and nothing is written.
bool XmlTool::UpdateXmlData(const FishTuning& fish) {
    TuningDocument document;
    const pugi::xml_node element = document.ElementOf(fish);
    if (element) {
        document.Write(element, fish);
    }
    return element;
}

void XmlTool::CreateXML(const std::string& nodeName, const FishTuning& fish) {
    // Needed before the first write, as the folder may not exist yet; one that is there is left
    // alone.
    std::filesystem::create_directories(mPath());
    QXDebug::Log(FilePath().string());
    if (!exists(FilePath())) {
        TuningDocument().Append(nodeName, fish);
    }
}

}  // namespace marlune
