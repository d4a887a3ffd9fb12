/*
 * Reads, checks and saves the tutorial's steps, and turns their textual arguments into board
 * cells. CellArguments chooses by GuideType which arguments are cells, and both FindFault and
 * BoardCells go through it and ReadGuideCell, so the two agree on what a step points at. GuideData
 * passes each lookup and save on to one table keyed by GuideId.
 */
#include "data/tables/GuideData.h"

#include <algorithm>

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/base/Strings.h"

namespace marlune {

void GuideBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, GuideId, GuideProgress, IntoNextGuide, ProGuideId, NextGuideId, DialogPfbPath, DialogMsgList,
                   IsCanSkipDialog, DialogPosType, GuideType, GuideUIPath, GuideObj_1, GuideObj_2, GuideObj_3_List);
}

std::optional<std::array<int, 2>> ReadGuideCell(const RawJson& guideObj) {
    const std::string_view text = Trim(guideObj.text);
    // One character cannot be both brackets, so text that gets past this has at least two and the
    // size() - 2 below cannot wrap around.
    if (!text.starts_with('[') || !text.ends_with(']')) {
        return std::nullopt;
    }
    // "[3, 4]" splits into "3" and " 4", and trimming the second gives {3, 4}. "[3]" and "[3, 4,
    // 5]" do not give two parts, so they yield nothing, as does a part that is no integer.
    const std::vector<std::string> numbers = Split(text.substr(1, text.size() - 2), ',');
    const std::optional<int> column = numbers.size() == 2 ? ParseInt(Trim(numbers[0])) : std::nullopt;
    const std::optional<int> row = column ? ParseInt(Trim(numbers[1])) : std::nullopt;
    return row ? std::optional(std::array{*column, *row}) : std::nullopt;
}

namespace {

// The arguments that name the cells of a step on the board.
std::vector<const RawJson*> CellArguments(const GuideBaseInfo& step) {
    using enum AllEnum::GameGuideType;
    switch (step.GuideType) {
        case GGT_PieceIntro:
        case GGT_PieceDoubleClick:
            return {&step.GuideObj_1};
        case GGT_PieceSliding: {
            // The pointers lead into the step itself, so they hold only while it lives and its
            // GuideObj_3_List is not changed.
            std::vector<const RawJson*> arguments{&step.GuideObj_1, &step.GuideObj_2};
            for (const RawJson& further : step.GuideObj_3_List) {
                arguments.push_back(&further);
            }
            return arguments;
        }
        case GGT_Dialog:
        case GGT_UIClick:
        case GGT_PieceClick:
            break;
    }
    // With no arguments, FindFault has nothing to reject and BoardCells returns an empty list.
    return {};
}

}  // namespace

std::optional<std::string> GuideBaseInfo::FindFault() const {
    const auto isCell = [](const RawJson* argument) {
        // Tests against the largest board, 0 to 31 each way, and not against the board of the
        // level that the step is shown on.
        const auto isPlace = [](int value) { return value >= 0 && value < LevelLayoutInfo::kMostBoardSide; };
        const std::optional<std::array<int, 2>> cell = ReadGuideCell(*argument);
        return cell && isPlace((*cell)[0]) && isPlace((*cell)[1]);
    };
    if (!std::ranges::all_of(CellArguments(*this), isCell)) {
        return "a step on the board names no cell, or one beyond any board";
    }
    return std::nullopt;
}

std::vector<std::array<int, 2>> GuideBaseInfo::BoardCells() const {
    std::vector<std::array<int, 2>> cells;
    for (const RawJson* argument : CellArguments(*this)) {
        // value() throws on an argument that is no cell, so call this only on a step in which
        // FindFault finds nothing.
        cells.push_back(ReadGuideCell(*argument).value());
    }
    return cells;
}

GuideData::GuideData(DataSource source)
    : m_GuideBaseInfo_Dic(source, DataPath::GAME_GUIDE_BASE_INFO_JSON, &GuideBaseInfo::GuideId) {}

std::shared_ptr<const GuideBaseInfo> GuideData::GetGuideBaseInfo(int guideId) {
    return m_GuideBaseInfo_Dic.Get(guideId);
}

std::shared_ptr<GuideBaseInfo> GuideData::ReadGuideBaseInfo(int guideId) const {
    return m_GuideBaseInfo_Dic.Read(guideId);
}

void GuideData::SaveGuideBaseInfo(const GuideBaseInfo& record) const {
    m_GuideBaseInfo_Dic.Save(record, record.GuideId);
}

}  // namespace marlune
