/*
 * Turns the text of a level into its layout and its conditions. The text is cut into words line by
 * line; lines before the one that says board are settings, and lines after it are the rows of the
 * board. One Reader takes them in that order and fills both halves of the result. A check of the
 * whole follows, as some rules depend on settings that may come in any order. A broken rule
 * throws, and the parser catches it to add the file's name and the line.
 */
#include "baker/LevelSource.h"

#include <fmt/format.h>
#include <sstream>

#include "engine/base/Strings.h"

namespace marlune {
namespace {

using Code = LevelSource::Code;
using Element = AllEnum::GameCollectElement;
using Words = std::vector<std::string>;

// A code's index in its table is the number that goes into the level, so a new entry belongs at
// the end: one put in the middle would change the numbers of those after it. V is 2, for instance.
constexpr Code kPieceCodes[] = {
    {".", "NormalPiece"},
    {"H", "HorizontalPiece"},
    {"V", "VerticalPiece"},
    {"X", "BombPiece"},
    {"F", "SpecialFive"},
    {"S", "SpecialSix"},
    {"H!", "IntensifyHorizontalPiece"},
    {"V!", "IntensifyVerticalPiece"},
    {"X!", "IntensifyBombPiece"},
    {"F!", "IntensifySpecialFive"},
    {"O", "FodderPiece"},
    {"D", "LemnaMinorPiece"},
    {"STEP", "AddStepPiece"},
    {"HURT", "LostHelthProp"},
    {"CRAB", "HermibCrabPiece"},
    {"BLANK", "APieceTemplate"},
    {"CHEST", "TreasurePiece"},
};

// The dot is here for its index, 0. In a cell, a plain dot is looked up among the pieces first and
// does not reach this table.
constexpr Code kPanelCodes[] = {
    {".", "BasicPanel"},      {"#", "EmptyPanel"},     {"in", "PortalA"},        {"out", "PortalB"},
    {"d", "ShadedPanel"},     {"w", "WeedsHeapPanel"}, {"p", "LemnaMinorPanel"}, {"l", "LockedPanel"},
    {"i", "IceLayerPanel"},   {"b", "BubblePanel"},    {"k", "InkPanel"},        {"f", "FrostPanel"},
    {"g", "SeaGarbagePanel"}, {"r", "RockPanel"},      {"s", "StonePanel"},      {"t", "APanelTemplate"},
};

// The kinds that show each hit with a break effect named after their strength.
constexpr std::string_view kBreakingPanels[] = {"WeedsHeapPanel", "IceLayerPanel", "SeaGarbagePanel"};

// Blank has to stay first, since an edge counts as free while its number is 0.
constexpr Code kEdgeCodes[] = {
    {".", "BlankSubPanel"},         {"wall", "WallSubPanel"},  {"rail", "HandraillSubPanel"},
    {"exit", "FodderExitSubPanel"}, {"in", "PortalASubPanel"}, {"out", "PortalBSubPanel"},
    {"t", "ASubPanelTemplate"},
};

constexpr std::pair<std::string_view, Element> kElements[] = {
    {"blue", Element::GCP_Piece_Blue},          {"yellow", Element::GCP_Piece_Yellow},
    {"purple", Element::GCP_Piece_Purple},      {"red", Element::GCP_Piece_Red},
    {"green", Element::GCP_Piece_Green},        {"orange", Element::GCP_Piece_Orange},
    {"fodder", Element::GCP_Piece_Fodder},      {"duckweed", Element::GCP_Piece_LemnaMinor},
    {"ice", Element::GCP_Panel_IceLayer},       {"weeds", Element::GCP_Panel_WeedsHeap},
    {"garbage", Element::GCP_Panel_SeaGarbage}, {"ink", Element::GCP_Panel_Ink},
};

// The sign in front of an edge's code, and where that edge is from its cell.
struct Side {
    char sign;
    bool isTopOrBottom;
    int x;
    int y;
};

// An edge between two cells can be written from either: ] of column 2 and [ of column 3 are both
// the left edge of column 3.
constexpr Side kSides[] = {{'_', true, 0, 0}, {'^', true, 0, 1}, {'[', false, 0, 0}, {']', false, 1, 0}};

constexpr int kMostColours = 6;

void Require(bool holds, const std::string& fault) {
    if (!holds) {
        throw std::runtime_error(fault);
    }
}

int NumberOf(const std::string& word) {
    const std::optional<int> number = ParseInt(word);
    Require(number && *number >= 0, word + " is not a count");
    return *number;
}

std::optional<int> FindCode(std::span<const Code> codes, std::string_view code) {
    const auto found = std::ranges::find(codes, code, &Code::code);
    return found == codes.end() ? std::nullopt : std::optional<int>(found - codes.begin());
}

// A code and the strength after it, which is 1 when left out.
std::pair<int, int> ReadTypeAndStrength(std::span<const Code> codes, const std::string& text) {
    // The code ends at the first digit: i3 is code i with strength 3, and i alone has strength 1.
    // Without a digit the search gives npos, which min turns into the length of the text.
    const std::size_t digits = std::min(text.find_first_of("0123456789"), text.size());
    const std::optional<int> type = FindCode(codes, text.substr(0, digits));
    Require(type.has_value(), "there is no such thing as " + text);
    const int strength = digits < text.size() ? NumberOf(text.substr(digits)) : 1;
    Require(strength > 0, text + " has no strength");
    return {*type, strength};
}

class Reader {
public:
    explicit Reader(LevelSource& source) : m_Layout(source.layout), m_Rules(source.conditions) {}

    void ReadSetting(const Words& words);
    void ReadRow(const Words& cells, int row, int rows);
    void CheckWhole() const;

private:
    bool ReadNumbers(const Words& words);
    void ReadTarget(const Words& words);
    void ReadPart(const std::string& part, int x, int y);
    void ReadEdge(const Side& side, const std::string& text, int x, int y);

    LevelLayoutInfo& m_Layout;
    LevelConditionInfo& m_Rules;
    // Filled by the setting weights; a cell marked ? takes a copy, which works because settings
    // are read before rows.
    std::vector<int> m_Weights;
};

// The settings that are a fixed count of plain numbers.
bool Reader::ReadNumbers(const Words& words) {
    const std::map<std::string, std::vector<int*>> settings{
        {"area", {&m_Rules.SeaAreaID}},
        {"colours", {&m_Layout.NumOfActiveType}},
        {"moves", {&m_Rules.MovesMaxNum}},
        {"seconds", {&m_Rules.TimeGiven}},
        {"cane", {&m_Rules.MagicCaneID}},
        {"gold", {&m_Rules.GoldRewardRate}},
        {"diamonds", {&m_Rules.DiamondReward}},
        {"stars", {&m_Rules.FisrstStarScore, &m_Rules.SecondStarScore, &m_Rules.ThirdStarScore}},
    };
    const auto setting = settings.find(words[0]);
    if (setting == settings.end()) {
        return false;
    }
    const std::vector<int*>& values = setting->second;
    // The key itself is a word too, so stars takes four words. The count is checked before a value
    // is stored, which keeps the loop inside both vectors.
    Require(words.size() == values.size() + 1, fmt::format("{} takes {} number(s)", words[0], values.size()));
    for (std::size_t index = 0; index < values.size(); ++index) {
        *values[index] = NumberOf(words[index + 1]);
    }
    return true;
}

void Reader::ReadSetting(const Words& words) {
    const std::string& key = words[0];
    if (ReadNumbers(words)) {
        // Or-ing keeps the flag once a gold or diamonds line has set it, whatever settings follow.
        m_Rules.IsSpecialReward |= key == "gold" || key == "diamonds";
        if (key == "seconds") {
            m_Rules.ConditionType = AllEnum::GameConditionType::GCT_TimeGame;
        }
    } else if (key == "boss" && words.size() == 1) {
        m_Rules.IsBoosLevel = true;
    } else if (key == "health" && words.size() == 2) {
        m_Rules.FishHealthPoint = NumberOf(words[1]);
    } else if (key == "collect" && words.size() == 3) {
        ReadTarget(words);
    } else if (key == "fish" && words.size() == 3) {
        m_Rules.IsAppointFish = true;
        m_Rules.FishIDArray.push_back(NumberOf(words[1]));
        m_Rules.FishNumArray.push_back(NumberOf(words[2]));
    } else {
        Require(key == "weights", "cannot read the setting " + key);
        std::transform(words.begin() + 1, words.end(), std::back_inserter(m_Weights), NumberOf);
    }
}

void Reader::ReadTarget(const Words& words) {
    const auto element = std::ranges::find(kElements, words[1], &std::pair<std::string_view, Element>::first);
    Require(element != std::end(kElements), words[1] + " cannot be collected");
    m_Rules.TargetType = AllEnum::GameTargetType::GTT_CollectObject;
    m_Rules.CollectElemAList.push_back(element->second);
    m_Rules.CollectNumList.push_back(NumberOf(words[2]));
}

void Reader::ReadRow(const Words& cells, int row, int rows) {
    if (row == 0) {
        m_Layout.Resize(static_cast<int>(cells.size()), rows);
        // Copied before a cell is read, so the alternates keep the edges as Resize leaves them and
        // not the ones that the rows add.
        m_Layout.subPanelLRAltArray = m_Layout.subPanelLRArray;
        m_Layout.spLRAltStrength = m_Layout.spLRStrength;
    }
    Require(std::ssize(cells) == m_Layout.BoardWidth, "this row is not as long as the first");
    // The text starts with the top row and y counts upwards: of 9 rows, row 0 is y 8 and row 8 is
    // y 0.
    const int y = rows - 1 - row;
    for (int x = 0; x < m_Layout.BoardWidth; ++x) {
        for (const std::string& part : Split(cells[x], '+')) {
            ReadPart(part, x, y);
        }
        const int cell = m_Layout.CellIndex(x, y);
        // A lone panel moves to the plain arrays and its stack is emptied; the stack is kept for
        // two panels or more, in the order they were written.
        if (MultiPanelArray& stack = m_Layout.multiPanelArray[cell]; stack.panelArray.size() == 1) {
            m_Layout.PanelArray[cell] = stack.panelArray[0];
            m_Layout.PStrength[cell] = stack.pStrength[0];
            stack = {};
        }
    }
}

void Reader::ReadPart(const std::string& part, int x, int y) {
    const int cell = m_Layout.CellIndex(x, y);
    // The order of the tests matters. Signs come first, then the marks * and ?, then whole piece
    // codes, then bare numbers, which are colours; what is left, such as i2, must be a panel.
    const auto side = std::ranges::find_if(kSides, [&](const Side& each) { return part.starts_with(each.sign); });
    if (side != std::end(kSides)) {
        ReadEdge(*side, part.substr(1), x, y);
    } else if (part == "*") {
        m_Rules.CollectSpawnPosList.emplace_back(x, y);
    } else if (part == "?") {
        Require(!m_Weights.empty(), "? needs the setting weights");
        m_Layout.ColorWeight[cell] = {.useWeights = true, .weights = m_Weights};
    } else if (const std::optional<int> piece = FindCode(kPieceCodes, part)) {
        m_Layout.PieceArray[cell] = *piece;
    } else if (ParseInt(part)) {
        m_Layout.ColorArray[cell] = NumberOf(part);
    } else {
        const auto [type, strength] = ReadTypeAndStrength(kPanelCodes, part);
        // The limit holds only for the kinds with a break effect for their strength; other panels
        // may be stronger.
        const bool breaksVisibly = std::ranges::count(kBreakingPanels, kPanelCodes[type].typeName) > 0;
        Require(strength <= LevelLayoutInfo::kMostPanelStrength || !breaksVisibly,
                fmt::format("{} is stronger than its break effects go, {}", part, LevelLayoutInfo::kMostPanelStrength));
        m_Layout.multiPanelArray[cell].panelArray.push_back(type);
        m_Layout.multiPanelArray[cell].pStrength.push_back(strength);
    }
}

void Reader::ReadEdge(const Side& side, const std::string& text, int x, int y) {
    const auto [type, strength] = ReadTypeAndStrength(kEdgeCodes, text);
    const int edge = m_Layout.EdgeIndex(x + side.x, y + side.y);
    int& placed = (side.isTopOrBottom ? m_Layout.subPanelTBArray : m_Layout.subPanelLRArray)[edge];
    // A wall written as ^ of cell (2, 2) and again as _ of cell (2, 3) is refused here, as both
    // are edge (2, 3).
    Require(placed == 0, text + " is on an edge that the next cell has already taken");
    placed = type;
    (side.isTopOrBottom ? m_Layout.spTBStrength : m_Layout.spLRStrength)[edge] = strength;
    if (kEdgeCodes[type].code == "exit") {
        Require(side.sign == '_', "an exit lies under its cell");
        m_Rules.CollectSuccessPosList.emplace_back(x, y);
    }
}

void Reader::CheckWhole() const {
    const int colours = m_Layout.NumOfActiveType;
    Require(colours >= 1 && colours <= kMostColours, "colours must be from 1 to 6");
    for (const Element element : m_Rules.CollectElemAList) {
        const int number = static_cast<int>(element);
        // With 4 colours in play, numbers 0 to 3 pass and 4 and 5 are refused. From 6 on an
        // element is no colour and passes here.
        Require(number < colours || number >= kMostColours, "a colour to collect is not in play");
        Require(element != Element::GCP_Piece_Fodder || !m_Rules.CollectSuccessPosList.empty(), "fodder needs an exit");
    }
}

Words WordsOf(const std::string& line) {
    // Without a comment, find gives npos and the whole line is kept. A line of spaces or of
    // comment alone gives no words, and the parser skips it.
    std::istringstream stream(line.substr(0, line.find("//")));
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

std::span<const Code> LevelSource::PieceCodes() {
    return kPieceCodes;
}

std::span<const Code> LevelSource::PanelCodes() {
    return kPanelCodes;
}

std::span<const Code> LevelSource::EdgeCodes() {
    return kEdgeCodes;
}

LevelSource LevelSource::Parse(const std::string& fileName, int levelId, const std::string& text) {
    std::vector<Words> lines;
    std::ranges::transform(Split(text, '\n'), std::back_inserter(lines), WordsOf);
    const auto boardLine = std::ranges::find(lines, Words{"board"});
    // Counts the lines with words from the board line on, less that line itself. Without a board
    // line the count is 0 and rows is -1; the lines are then read as settings, and the check after
    // the loop throws.
    const int rows = static_cast<int>(std::count_if(boardLine, lines.end(), std::not_fn(&Words::empty))) - 1;

    LevelSource source;
    Reader reader(source);
    // Declared outside the try, so that the handler can tell which line failed. At the end of the
    // list the fault concerns the whole level and no number is given.
    auto line = lines.begin();
    try {
        for (int row = 0; line != lines.end(); ++line) {
            if (!line->empty() && line < boardLine) {
                reader.ReadSetting(*line);
            } else if (!line->empty() && line > boardLine) {
                reader.ReadRow(*line, row++, rows);
            }
        }
        Require(rows > 0, "the level has no board");
        reader.CheckWhole();
    } catch (const std::runtime_error& error) {
        const std::string place = line == lines.end() ? "" : fmt::format(":{}", line - lines.begin() + 1);
        throw std::runtime_error(fmt::format("{}{}: {}", fileName, place, error.what()));
    }
    source.layout.LevelID = levelId;
    source.conditions.LevelID = levelId;
    // The setting area fills the conditions alone, so the layout gets its copy here.
    source.layout.SeaAreaID = source.conditions.SeaAreaID;
    return source;
}

}  // namespace marlune
