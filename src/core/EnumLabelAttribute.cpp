/*
 * Looks up the display text of a level rule's value in one table per enumeration. Each LabelOf
 * overload picks its table and leaves the rest to Find, which returns the text together with the
 * value as a number.
 */
#include "core/EnumLabelAttribute.h"

#include <map>

namespace marlune {
namespace {

using AllEnum::GameCollectElement;
using AllEnum::GameConditionType;
using AllEnum::GameTargetType;

template <class Enum>
using Labels = std::map<Enum, std::string_view>;

// The tables are built during static initialization, so LabelOf must not be called from another
// file's static initializers.
const Labels<GameConditionType> kConditionLabels = {
    {GameConditionType::GCT_TimeGame, "限制时间"},
    {GameConditionType::GCT_MovesGame, "限制步数"},
};
const Labels<GameTargetType> kTargetLabels = {
    {GameTargetType::GTT_FishHealth, "小鱼血条"},
    {GameTargetType::GTT_CollectObject, "收集元素"},
};
// A new member needs a row here as well, or it is shown with an empty label.
const Labels<GameCollectElement> kElementLabels = {
    {GameCollectElement::None, "无"},
    {GameCollectElement::GCP_Piece_Blue, "蓝色"},
    {GameCollectElement::GCP_Piece_Yellow, "黄色"},
    {GameCollectElement::GCP_Piece_Purple, "紫色"},
    {GameCollectElement::GCP_Piece_Red, "红色"},
    {GameCollectElement::GCP_Piece_Green, "绿色"},
    {GameCollectElement::GCP_Piece_Orange, "橘色"},
    {GameCollectElement::GCP_Piece_Fodder, "饲料"},
    {GameCollectElement::GCP_Piece_LemnaMinor, "浮萍"},
    {GameCollectElement::GCP_Panel_IceLayer, "冰层"},
    {GameCollectElement::GCP_Panel_WeedsHeap, "草堆"},
    {GameCollectElement::GCP_Panel_SeaGarbage, "水下垃圾"},
    {GameCollectElement::GCP_Panel_Ink, "乌贼墨汁"},
    {GameCollectElement::GCP_Panel_Other, "其他"},
    {GameCollectElement::GCP_SubPanel_Handraill, "栏杆"},
};

template <class Enum>
EnumLabelAttribute Find(const Labels<Enum>& labels, Enum member) {
    // Checks first because at() throws for a missing key. The number survives either way: a value
    // of 99 without a row gives "" and 99.
    return {labels.contains(member) ? labels.at(member) : "", static_cast<int>(member)};
}

}  // namespace

EnumLabelAttribute LabelOf(GameConditionType member) {
    return Find(kConditionLabels, member);
}

EnumLabelAttribute LabelOf(GameTargetType member) {
    return Find(kTargetLabels, member);
}

EnumLabelAttribute LabelOf(GameCollectElement member) {
    return Find(kElementLabels, member);
}

}  // namespace marlune
