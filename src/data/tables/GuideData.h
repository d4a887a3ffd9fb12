// The tutorial's steps. A step names the next one, and GuideIDDefine names the first of each chain.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/RecordFiles.h"

namespace marlune {

struct GuideIDDefine {
    static constexpr int START_INTO_GAME_GUIDE = 1;
    static constexpr int START_CHOOSE_FISH_GUIDE = 4;
    static constexpr int LEVEL_1_SUCCESS_GUIDE = 8;
    static constexpr int START_INTO_FISHTANK_FISH_GUIDE = 51;
    static constexpr int INTO_FISHTANK_FISH_GUIDE = 52;
    static constexpr int START_GAME_LEVEL_2_GUIDE = 101;
    static constexpr int GAME_LEVEL_2_GUIDE = 103;
    static constexpr int LEVEL_2_SUCCESS_GUIDE = 106;
    static constexpr int START_INTO_SHOP_GUIDE = 151;
    static constexpr int START_INTO_FISHTANK_ACC_GUIDE = 201;
    static constexpr int START_GAME_LEVEL_3_GUIDE = 251;
    static constexpr int GAME_LEVEL_3_GUIDE = 253;
    static constexpr int LEVEL_3_SUCCESS_GUIDE = 254;
    static constexpr int START_INTO_WISH_GUIDE = 301;
    static constexpr int LEVEL_5_SUCCESS_GUIDE = 351;
    static constexpr int START_INTO_FISHTANK_CALL_GUIDE = 401;
    static constexpr int GAME_LEVEL_4_GUIDE = 10041;
    static constexpr int GAME_LEVEL_5_GUIDE = 10051;
    static constexpr int GAME_LEVEL_7_GUIDE = 10071;
    static constexpr int GAME_LEVEL_8_GUIDE = 10081;
    static constexpr int GAME_LEVEL_9_GUIDE = 10091;
    static constexpr int GAME_LEVEL_10_GUIDE = 10101;
};

struct GuideBaseInfo {
    static constexpr std::string_view kTypeName = "GuideBaseInfo";

    int GuideId = 0;
    int GuideProgress = 0;  // the tutorial progress that the step belongs to
    int IntoNextGuide = 0;  // the progress that it leads to
    int ProGuideId = 0;
    int NextGuideId = 0;  // 0 at the end of a chain
    std::string DialogPfbPath;
    std::vector<std::string> DialogMsgList;
    bool IsCanSkipDialog = false;
    AllEnum::GameGuideDialogPosType DialogPosType{};
    AllEnum::GameGuideType GuideType{};
    std::string GuideUIPath;
    // On a board each of these is a cell, [column, row]: where the step points, where a slide ends, and more to show.
    RawJson GuideObj_1;
    RawJson GuideObj_2;
    std::vector<RawJson> GuideObj_3_List;

    void ListFields(FieldList& fields);
    // What a step on the board could not point at.
    std::optional<std::string> FindFault() const;
    // The cells that a step on the board names, in the order above; empty for any other step.
    std::vector<std::array<int, 2>> BoardCells() const;
};

// A step's argument "[column, row]", or nothing when it is not such a pair.
std::optional<std::array<int, 2>> ReadGuideCell(const RawJson& guideObj);

class GuideData {
public:
    explicit GuideData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const GuideBaseInfo> GetGuideBaseInfo(int guideId);
    std::shared_ptr<GuideBaseInfo> ReadGuideBaseInfo(int guideId) const;
    void SaveGuideBaseInfo(const GuideBaseInfo& record) const;

private:
    RecordFiles<GuideBaseInfo> m_GuideBaseInfo_Dic;
};

}  // namespace marlune
