/*
 * Works out a ceiling for what a play of a level may report. ReadBoardKinds takes the names of the
 * kinds and the best scores from the prefabs, and BoundsOf joins them with the level's rules, its
 * layout and the extras of the play. The sums are made in doubles and cut to the range of an int
 * at the end, so that a huge level gives a high bound and not an overflow.
 */
#include "server/model/LevelBounds.h"

#include <algorithm>
#include <limits>

#include "data/tables/LevelGains.h"
#include "engine/reflect/JsonText.h"
#include "engine/resource/Resources.h"

namespace marlune::server {
namespace {

using Element = AllEnum::GameCollectElement;
using namespace levelgains;

// The kinds that count for an achievement when they are cleared. A fish throws ice and garbage in a boss level.
constexpr std::pair<const char*, Element> kCountedPieces[] = {
    {"FodderPiece", Element::GCP_Piece_Fodder},
    {"LemnaMinorPiece", Element::GCP_Piece_LemnaMinor},
};
constexpr std::pair<const char*, Element> kCountedPanels[] = {
    {"IceLayerPanel", Element::GCP_Panel_IceLayer},
    {"WeedsHeapPanel", Element::GCP_Panel_WeedsHeap},
    {"SeaGarbagePanel", Element::GCP_Panel_SeaGarbage},
    {"InkPanel", Element::GCP_Panel_Ink},
};
constexpr Element kThrownByABoss[] = {Element::GCP_Panel_IceLayer, Element::GCP_Panel_SeaGarbage};

// A prefab of kinds: each is an object of settings, and "children" holds their skins.
std::vector<std::string> ReadKinds(const char* prefab, int& bestScore) {
    std::vector<std::string> kinds;
    const std::string key = std::string("EditorPrefabs/") + prefab;
    const Json kindsJson = ParseJson(Resources::Require(key, ".json"), key);
    for (const auto& [name, settings] : kindsJson.items()) {
        if (name == "children" || !settings.is_object()) {
            continue;
        }
        // Layouts name a kind by its place in this list, so an entry that is no kind must be left
        // out, or the later ones would shift.
        kinds.push_back(name);
        for (const auto& [setting, value] : settings.items()) {
            // Takes in every numeric setting with "Score" in its name, and keeps only the highest
            // over all kinds. bestScore is only ever raised, so the caller starts it at 0.
            if ((setting.find("Score") != std::string::npos || setting == "scorePerCube") && value.is_number()) {
                bestScore = std::max(bestScore, value.get<int>());
            }
        }
    }
    return kinds;
}

template <class Names>
void AddNamed(const std::vector<std::string>& kinds, int index, const Names& counted, std::vector<Element>& found) {
    // A number outside the list stands for no kind and adds nothing.
    if (index < 0 || index >= std::ssize(kinds)) {
        return;
    }
    for (const auto& [name, element] : counted) {
        if (kinds[index] == name) {
            found.push_back(element);
        }
    }
}

std::vector<Feat> KindsOf(const LevelConditionInfo& level, const LevelLayoutInfo& layout, const BoardKinds& board) {
    std::vector<Element> elements(level.CollectElemAList.begin(), level.CollectElemAList.end());
    // Colours are the first values of Element, so 4 active types add the elements 0 to 3.
    for (int colour = 0; colour < layout.NumOfActiveType; ++colour) {
        elements.push_back(static_cast<Element>(colour));
    }
    for (const int piece : layout.PieceArray) {
        AddNamed(board.pieces, piece, kCountedPieces, elements);
    }
    for (const int panel : layout.PanelArray) {
        AddNamed(board.panels, panel, kCountedPanels, elements);
    }
    for (const MultiPanelArray& stack : layout.multiPanelArray) {
        for (const int panel : stack.panelArray) {
            AddNamed(board.panels, panel, kCountedPanels, elements);
        }
    }
    if (level.IsBoosLevel) {
        elements.insert(elements.end(), std::begin(kThrownByABoss), std::end(kThrownByABoss));
    }
    std::vector<Feat> kinds;
    for (const Element element : elements) {
        // Elements without an achievement drop out, and a feat that several elements lead to is
        // listed once.
        if (const std::optional<Feat> kind = AchievementOfElement(element);
            kind && std::ranges::find(kinds, *kind) == kinds.end()) {
            kinds.push_back(*kind);
        }
    }
    return kinds;
}

int Capped(double value) {
    // Turning a double too large for an int into one is undefined, so it is cut first. Only the
    // upper end is guarded.
    return static_cast<int>(std::min(value, static_cast<double>(std::numeric_limits<int>::max())));
}

// The moves that skills add on a level of moves; against the clock the skill does nothing.
double SkillMoves(double levelMoves, double cells, const PlayExtras& extras) {
    // A gauge of less than a piece still needs one to fill.
    constexpr double kSmallestGauge = 1;
    // An essence fills the gauge of one fish, which may be any of them.
    double charges = extras.movesSkillGauges.empty() ? 0 : extras.essences * kEssenceCharge;
    // Every such fish is charged by the whole board and by all the bottles. With 30 moves, 81
    // cells and a gauge of 10, the board alone gives 30 * 81 / 10 = 243 charges.
    for (const double gauge : extras.movesSkillGauges) {
        charges += levelMoves * cells / std::max(gauge, kSmallestGauge) + extras.bottles * kBottleCharge;
    }
    // Rounded down once, over all the fish: 1.5 and 1.5 charges count as 3, where rounding each
    // would give 2, so the bound never comes out too low.
    return kMostMovesOfASkill * std::floor(charges);
}

}  // namespace

BoardKinds ReadBoardKinds() {
    BoardKinds board;
    int bestPiece = 0;
    int bestPanel = 0;
    board.pieces = ReadKinds("PiecesManager", bestPiece);
    board.panels = ReadKinds("PanelsManager", bestPanel);
    // The two maxima are found apart and added, as a cell can hold a piece and a panel: 100 and 50
    // make 150.
    board.bestCellScore = bestPiece + bestPanel;
    return board;
}

LevelBounds BoundsOf(const LevelConditionInfo& level, const LevelLayoutInfo& layout, const BoardKinds& board,
                     const PlayExtras& extras) {
    const bool isOnMoves = level.ConditionType == AllEnum::GameConditionType::GCT_MovesGame;
    // A continue is always allowed for, even when none was bought, so that a player who got one
    // from an ad stays within the bound.
    const int continueMoves = extras.hasBoughtContinue ? kMovesForDiamonds : kMovesForAd;
    const double cells = static_cast<double>(layout.BoardWidth) * layout.BoardHeight;
    const double levelMoves = static_cast<double>(level.MovesMaxNum) + continueMoves;

    LevelBounds bounds;
    bounds.steps =
        isOnMoves ? Capped(levelMoves + SkillMoves(levelMoves, cells, extras)) : std::numeric_limits<int>::max();
    bounds.seconds = level.TimeGiven + (isOnMoves ? 0 : continueMoves * kSecondsPerMove);
    // Needs the steps and seconds set above. Against the clock, each second counts as a turn that
    // clears the whole board.
    const double turns = isOnMoves ? bounds.steps : bounds.seconds;
    // The 1 added against the clock covers an interval that is only partly left.
    const double leftovers = isOnMoves ? turns : bounds.seconds / kSecondsPerMove + 1;
    bounds.score = Capped(turns * cells * board.bestCellScore * (1 + kBestScoreRate) + leftovers * kLeftoverScore);
    // This holds for each kind by itself, as if the whole board were of that kind: 30 turns on 81
    // cells allow 2430.
    bounds.cleared = Capped(turns * cells);
    bounds.kinds = KindsOf(level, layout, board);
    return bounds;
}

}  // namespace marlune::server
