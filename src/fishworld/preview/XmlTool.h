// The preview tool's tuning file, "fishInfo.xml" in the persistent folder: a display size and a swim speed for each
// fish that a designer has looked at. A file that cannot be read or written throws.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace marlune {

// As the file spells them.
struct FishTuning {
    std::string fishId;
    std::string name;
    std::string size;
    std::string speed;
};

class XmlTool {
public:
    // The folder of the file, and the file.
    static std::filesystem::path mPath();
    static std::filesystem::path FilePath();

    // By fish id. A missing file is an empty table.
    static std::map<int, FishTuning> LoadXml();

    // Updates the fish's element, or adds one named "Node_" + nodeName.
    static void addXMLData(const std::string& nodeName, const FishTuning& fish);
    // The same, but an element that is there stays as it is.
    static void addDataByEditor(const std::string& nodeName, const FishTuning& fish);
    // False when there is no file, or no element for the fish.
    static bool UpdateXmlData(const FishTuning& fish);
    // Writes a file with this one fish, unless there is one.
    static void CreateXML(const std::string& nodeName, const FishTuning& fish);

private:
    static constexpr const char* fileName = "fishInfo.xml";
};

}  // namespace marlune
