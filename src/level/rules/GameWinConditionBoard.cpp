// Where the rules meet the board: what its destructions are worth, when fodder may enter, and what the fish throws.
#include <algorithm>

#include "board/BrizzGameManager.h"
#include "board/types/PanelTypes.h"
#include "data/player/PlayerLookup.h"
#include "data/tables/LevelGains.h"
#include "engine/base/PickOne.h"
#include "level/CurrentLevel.h"
#include "level/GameEventDelegate.h"
#include "level/rules/CollectElements.h"
#include "level/rules/CounterAttacks.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {
namespace {

using Element = AllEnum::GameCollectElement;
using Stage = AllEnum::FishFeedbackType;

// Every counted element does the same damage, piece or panel, so a fish with 100 health needs 50
// of them.
constexpr float kDamagePerElement = 2;

// The obstacles that a fish of any sea area throws.
constexpr int kCommonPool = 0;
constexpr int kLightThrow = 3;
constexpr int kHeavyThrow = 5;
constexpr int kBubblesPerObstacle = 2;

}  // namespace

void GameWinCondition::OnPieceDestroyed(PieceDefinition* type, int slotNum, int x, int y) {
    DeductTarget(ElementOfPiece(type, slotNum), {x, y});
}

void GameWinCondition::OnPanelDestroyed(PanelDefinition* type, int x, int y) {
    DeductTarget(ElementOfPanel(type), {x, y});
}

void GameWinCondition::DeductTarget(Element element, CellPos cell) {
    if (element == Element::None || LevelStatus() == AllEnum::GameStatus::GS_Over) {
        return;
    }
    // What the settlement's own explosions clear no longer touches the target, but is still
    // counted for the achievements.
    if (LevelStatus() != AllEnum::GameStatus::GS_Settlement) {
        if (IsHealthTarget()) {
            DeductHealth();
        } else {
            DeductCollected(element, cell);
        }
    }
    CountCleared(element);
}

void GameWinCondition::DeductHealth() {
    if (!m_IsLockFishHealth) {
        m_CurFishHealth -= kDamagePerElement;
        // The damage comes first, because JudgeFishFeedback reads the new share. It may also set
        // the lock, which then holds from the next element until the board settles.
        GameEventDelegate::OnMagicCaneCleansing(true, JudgeFishFeedback(), -kDamagePerElement);
    }
}

void GameWinCondition::DeductCollected(Element element, CellPos cell) {
    for (std::size_t i = 0; i < m_CollectElemArr.size(); ++i) {
        // An element that is no longer missing is passed over, so a count stops at 0 and surplus
        // pieces raise no event. Both lists must be equally long; at() throws if the numbers run
        // short.
        if (m_CollectElemArr[i] == element && m_CurCollectNumArr.at(i) > 0) {
            --m_CurCollectNumArr[i];
            GameEventDelegate::OnUpdCollectionElement(element, CurrentBoard().getBoardPosition(cell));
            GameEventDelegate::OnMagicCaneCleansing(true, JudgeFishFeedback(), 0);
        }
    }
}

void GameWinCondition::CountCleared(Element element) {
    const std::optional<AllEnum::AchievementEnumType> kind = levelgains::AchievementOfElement(element);
    if (!kind) {
        return;
    }
    const auto entry = std::ranges::find(m_CollectTypeList, *kind);
    if (entry == m_CollectTypeList.end()) {
        // Both lists grow together, which keeps an entry's index valid in the other one.
        m_CollectTypeList.push_back(*kind);
        m_CollectNumList.push_back(1);
    } else {
        ++m_CollectNumList.at(entry - m_CollectTypeList.begin());
    }
}

void GameWinCondition::SetUpFodder() {
    for (std::size_t i = 0; i < m_CollectElemArr.size(); ++i) {
        if (m_CollectElemArr[i] == Element::GCP_Piece_Fodder) {
            m_IsSpawnFodder = true;
            m_FodderIndex = i;
            // At most half of what is asked for stands on the board at once, rounded down: 5 gives
            // 2.
            m_FodderOnScreenMax = m_CollectNumArr.at(i) / 2;
        }
    }
}

bool GameWinCondition::CanSpawnFodden(int x, int) {
    // After fodder has left, no more enters until OnBoardStabilize clears the flag.
    if (!m_IsSpawnFodder || m_LastCollectFodder) {
        return false;
    }
    // The number still missing caps it too, so no surplus enters near the end. If 6 are asked for,
    // 3 may stand at once, but only 2 when 2 are missing. A column must be listed and hold no
    // other fodder. Every piece in the list needs a master here, so RemoveFodder has to be called
    // before a piece loses its own.
    const int mostOnBoard = std::min(m_CurCollectNumArr.at(m_FodderIndex), m_FodderOnScreenMax);
    const auto isThisColumn = [x](const Vector2IntSerializer& place) { return place.x == x; };
    const auto standsInColumn = [x](const auto& fodder) { return fodder->master->arrayRef.x == x; };
    return std::ssize(m_FodderGpList) < mostOnBoard && std::ranges::any_of(CollectSpawnPosList, isThisColumn) &&
           std::ranges::none_of(m_FodderGpList, standsInColumn);
}

void GameWinCondition::AddFodder(std::shared_ptr<GamePiece> gp) {
    m_FodderGpList.push_back(std::move(gp));
}

void GameWinCondition::RemoveFodder(std::shared_ptr<GamePiece> gp) {
    std::erase(m_FodderGpList, gp);
    m_LastCollectFodder = true;
}

void GameWinCondition::ChooseFish(Ref<SceneObject>, int fishId) {
    // Until a fish is chosen the rarity is 0, at which only a boss strikes back.
    m_RareRatioLevel = lookup::FishKind(fishId)->RareRatioLevel;
}

Stage GameWinCondition::JudgeFishFeedback() {
    const Stage stage = NextCounterAttack({m_IsBoosLevel, m_RareRatioLevel}, GetCurCollectRate(), m_LastFeedbackRate);
    if (stage == Stage::None) {
        return stage;
    }
    // Relies on the stages being declared in ascending order: None, FFBT_TwoThird, FFBT_AHalf,
    // FFBT_OneThird. Comparing by order also catches a jump past the half stage straight to the
    // last one.
    const bool passesHalf = stage >= Stage::FFBT_AHalf && m_LastFeedbackRate < Stage::FFBT_AHalf;
    if (m_IsBoosLevel && passesHalf) {
        m_IsLockFishHealth = true;
    }
    // Remembered so that further elements within the same band do not set off the stage again.
    m_LastFeedbackRate = stage;
    return stage;
}

void GameWinCondition::FishFeedbackEffect(Stage feedbackType) {
    if (feedbackType == Stage::None) {
        return;
    }
    const bool isBossThrow = m_IsBoosLevel && feedbackType == Stage::FFBT_AHalf;
    // Only a boss at its half stage draws from the pool of its own sea area. All other throws use
    // the common pool.
    FeedbackDefine* obstacle = RandomFeedbackEffect(isBossThrow ? m_CruSeaAreaID : kCommonPool);
    if (obstacle == nullptr) {
        return;
    }
    const int count = isBossThrow || feedbackType == Stage::FFBT_OneThird ? kHeavyThrow : kLightThrow;
    m_CurFeedbackOverList.push_back(obstacle);
    // Bubbles come in double numbers: 6 for a light throw and 10 for a heavy one.
    obstacle->FeedbackHandler(feedbackType, IsExactly<BubblePanel>(obstacle) ? count * kBubblesPerObstacle : count);
}

FeedbackDefine* GameWinCondition::RandomFeedbackEffect(int seaAreaId) const {
    // A copy, so that the filtering leaves the board's own list whole. Once every kind of the pool
    // has been thrown, the result is null and the fish throws nothing.
    std::vector<FeedbackDefine*> kinds = CurrentBoard().allFeedbackList;
    std::erase_if(kinds, [&](FeedbackDefine* kind) {
        return kind->IsSpawnSeaArea() != seaAreaId || std::ranges::count(m_CurFeedbackOverList, kind) > 0;
    });
    return kinds.empty() ? nullptr : PickOne(kinds);
}

}  // namespace marlune
