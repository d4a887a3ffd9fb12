// The expected bytes here are written out by hand, because a mistake in a layout is invisible to a client and a server
// that share it.
#include <gtest/gtest.h>

#include <cctype>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/GameAction.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"
#include "net/messages/Actions.h"
#include "net/messages/Catalogue.h"
#include "net/wire/Codec.h"
#include "support/ErrorWatch.h"

namespace marlune {
namespace {

using namespace std::string_literals;

// Four bytes, lowest first, whatever the machine's own order: I(260) is 04 01 00 00, and I(-1) is
// four FF bytes.
Bytes I(int value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

Bytes Ints(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) {
        bytes += I(value);
    }
    return bytes;
}

// The count is of UTF-8 bytes, not characters, and leaves itself out: T("海友") starts with 6. T("")
// is the same four bytes as I(0).
Bytes T(const std::string& text) {
    return I(static_cast<int>(text.size())) + text;
}

Bytes Zeros(std::size_t count) {
    return Bytes(count, '\0');
}

// Unlike a text's count, a record's count includes its own four bytes, so Record(I(1)) starts with
// 8 and an empty record with 4.
Bytes Record(const Bytes& fields) {
    return I(static_cast<int>(fields.size()) + 4) + fields;
}

// A list is the number of its records, then the records, each with its own length.
Bytes ListOfOne(const Bytes& fields) {
    return I(1) + Record(fields);
}

// The s suffix is needed, since a plain literal would end at its first zero byte. Both fractions
// are exact in binary, so they print as 1.5 and 0.25 without rounding.
const Bytes kFloat1_5 = "\x00\x00\xC0\x3F"s;
const Bytes kDouble0_25 = "\x00\x00\x00\x00\x00\x00\xD0\x3F"s;

// Fragments that several replies share. The few distinct values among the zeros show a shift: a
// field too many or too few before them would move 1.5 or 0.25 out of its place.
const Bytes kTankStore = kFloat1_5 + Zeros(4) + kDouble0_25 + Zeros(19 * 8) + I(1) + T("later") + Ints({2, 3, 4});
const Bytes kFish = Ints({71, 120, 7, 3, 50}) + kFloat1_5 + T("F") + Ints({60, 2, 2}) + T("then") + I(2) + T("T") +
                    T("fed") + Ints({1, 60, 1, 5, 9}) + kDouble0_25 + I(3) + Zeros(16) + Ints({1, 3, 1, 2, 0, 104, 1}) +
                    T("f-stamp");
const Bytes kOrnament = Ints({81, 11}) + T("") + Ints({2, 2}) + T("T") + T("") + T("F") + I(1) + Zeros(8 * 4) +
                        kFloat1_5 + T("due") + T("o-stamp");

// The unlock type comes in as bytes because 24052 sends it as a number and the other tank replies
// as a text. The caller puts the tank's id and decoration degree in front, as their order differs
// too.
Bytes TankBody(const Bytes& unlockType) {
    return Ints({2, 1, 1}) + unlockType + T("lock") + Ints({12, 8, 24, 20}) + Zeros(6 * 8) + kDouble0_25 + T("t-stamp");
}

// Sets the buffer directly, without pushNetStream, so the bytes are a bare body with no head.
NetReader ReaderOf(const Bytes& body) {
    NetReader reader(std::make_shared<DefaultHeadFormater>());
    reader.SetBuffer(body);
    return reader;
}

// Also proves that the body is read to its last byte and that the encoder writes the very same bytes.
ActionResult DecodeExactly(int id, const Bytes& body) {
    // The layout is dereferenced unchecked, so the id must be one that the catalogue has. The
    // checks are EXPECT because googletest allows ASSERT only in functions that return void.
    NetReader reader = ReaderOf(body);
    const ActionResult result = wire::ReadReply(wire::FindLayout(id)->reply, reader);
    EXPECT_EQ(reader.BytesLeft(), 0) << id;
    EXPECT_EQ(wire::WriteReply(wire::FindLayout(id)->reply, result), body) << id;
    return result;
}

// "Children_1/FishId" is that field of the list's first record.
std::string At(const ActionResult& result, const std::string& path) {
    // Goes down one list per slash, so "Children_1/Children_2/Sign" is looked up in three calls.
    // The call to at(0) throws if a list on the way is empty. A field that is absent is expected
    // to print as an empty text.
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? result[path].ToString()
                                      : At(result.Get<RecordList>(path.substr(0, slash)).at(0), path.substr(slash + 1));
}

// The expectations are "path=value", parted by spaces.
void ExpectFields(const ActionResult& result, const std::string& expectations) {
    // Because of the splitting, an expected value can hold neither a space nor an equals sign.
    // "Children_2=" expects an empty text.
    for (const std::string& expectation : Split(expectations, ' ')) {
        const std::vector<std::string> sides = Split(expectation, '=');
        EXPECT_EQ(At(result, sides[0]), sides[1]) << sides[0];
    }
}

TEST(ActionParamTest, KeysIgnoreCaseAndTypesAreStrict) {
    ActionParam param{{"Speed", 1}, {"Long", std::int64_t{5}}};
    // Replaces the value under "Speed" rather than adding a third entry, as the size below shows.
    param.Set("speed", 2);
    EXPECT_EQ(param.ToArray().size(), 2u);
    EXPECT_EQ(param.Get<int>("SPEED"), 2);
    // The stored 5 would fit an int, but a number of another width is refused, not converted. A
    // missing key throws as well, unless the caller asks for an optional.
    EXPECT_THROW(param.Get<int>("Long"), std::invalid_argument);
    EXPECT_THROW(param.Get<int>("Missing"), std::invalid_argument);
    EXPECT_THROW(param.Get<std::string>("Speed"), std::invalid_argument);
    EXPECT_EQ(param.Get<std::optional<std::string>>("Missing"), std::nullopt);

    int visits = 0;
    // The visitor returns false at its first call, which ends the walk before the second entry.
    param.Foreach([&](const std::string&, const ActionValue&) { return ++visits < 1; });
    EXPECT_EQ(visits, 1);

    // A parameter made from a bare value has no named entries: the Set leaves no "Speed" behind
    // and does not disturb the 7.
    ActionParam single(ActionValue(7));
    single.Set("Speed", 1);
    EXPECT_TRUE(single.HasValue() && single["Speed"].IsNone());
    EXPECT_EQ(single.GetValue<int>(), 7);
}

class RequestTest : public testing::Test {
protected:
    // GetNetWriter hands out a writer that outlives the call, message counter included. The
    // destructor forgets the writers so that the next test counts from 1 again; the signatures
    // written out below hold only for that counter.
    RequestTest() { NetWriter::GetNetWriter(1).SetUrl("http://host"); }
    ~RequestTest() override { NetWriter::ForgetWriters(); }
};

TEST_F(RequestTest, ASocketRequestIsFramedSignedAndEscaped) {
    NetWriter::GetNetWriter(2).SetUrl("HTTP:9");
    // Given in another order and letter case than the payload has: the action decides the order
    // and the spelling. The order matters, since the signature covers the text.
    const ActionParam values{{"behindGuideId", 0}, {"guideId", 3}, {"speed", 1}, {"pointSpeed", 0}};
    EXPECT_EQ(ActionFactory::Create(24007)->Send(2, values),
              T("?d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d24007%26GuideId%3d3%26Speed%3d1%26PointSpeed%3d0"
                "%26BehindGuideId%3d0%26sign%3d3280ef7c8d6b8d36306fc064dce4e29d"));
}

TEST_F(RequestTest, TextIsEscapedTwiceAndAFailedRequestLeavesNoTrace) {
    // The refused request must neither use up a counter nor leave its GoodsId in the writer: the
    // next payload still has MsgId 1 and no parameter but NickName.
    EXPECT_THROW(ActionFactory::Create(24039)->Send(1, {{"GoodsId", 1}}), std::invalid_argument);
    const Bytes payload = ActionFactory::Create(24010)->Send(1, {{"NickName", "a b&cé"}});
    // The first pass turns the name into a+b%26c%c3%a9, and the second escapes the plus and the
    // percent signs again, giving %2b, %2526 and %25c3%25a9. ParseRequest has to undo both.
    EXPECT_EQ(payload,
              "d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d24010%26NickName%3da%2bb%2526c%25c3%25a9"
              "%26sign%3d2f4ee2ca4ad268c5db7b50dadf0e3227");
    EXPECT_EQ(wire::ParseRequest(payload).pairs.Get<std::string>("NickName"), "a b&cé");
}

TEST_F(RequestTest, NoneIsLeftOutAndEmptyIsNot) {
    const Bytes payload = ActionFactory::Create(210004)->Send(1, {{"UserOrigin", ""}});
    // The empty text keeps its name and equals sign, and the signature follows at once, so
    // parameters that were not given do not appear. In the JSON below, an unset text is null
    // rather than left out.
    EXPECT_NE(payload.find("210004%26UserOrigin%3d%26sign"), std::string::npos);
    const std::vector<Action24049::JsonChangeInfo> stamps{{}, {1, 2, "77"}};
    EXPECT_EQ(WriteJson(stamps), R"([{"JsonType":0,"JsonTypeId":0,"JsonMillisecond":null},)"
                                 R"({"JsonType":1,"JsonTypeId":2,"JsonMillisecond":"77"}])");
}

TEST_F(RequestTest, TheJsonAndByteForms) {
    NetWriter& writer = NetWriter::GetNetWriter(1);
    writer.SetUrl("http://host", ResponseContentType::Json);
    writer.setSessionID("s");
    writer.SetMd5Key("key");
    // The key is appended to the text that is hashed but is not sent itself. This form is neither
    // escaped nor wrapped in "d=".
    EXPECT_EQ(writer.PostData(), "MsgId=2&Sid=s&Uid=0&St=&sign=" + MD5Utils::Encrypt("MsgId=2&Sid=s&Uid=0&St=key"));
    writer.SetUrl("host:9");
    writer.SetHeadBuffer("ab");
    writer.SetBodyData("c");
    // The head has its own count and the whole has another around it: 7, then 2, "ab" and "c".
    EXPECT_EQ(writer.PostData(), T(T("ab") + "c"));
}

TEST(CatalogueTest, HasEveryMessageAndNoOther) {
    EXPECT_EQ(wire::AllLayouts().size(), 105u);
    EXPECT_EQ(ActionFactory::Create(wire::kHeartbeatId), nullptr);
}

TEST(CatalogueTest, EachNumberMakesAFreshObjectOfItsOwnClass) {
    const std::shared_ptr<GameAction> sync = ActionFactory::Create(24049);
    EXPECT_NE(dynamic_cast<Action24049*>(sync.get()), nullptr);
    // The first object is still held here, so its address cannot be used again and a different
    // pointer proves a different object.
    EXPECT_NE(ActionFactory::Create(24049), sync);
    EXPECT_NE(dynamic_cast<Action21004*>(ActionFactory::Create(21004).get()), nullptr);
    EXPECT_NE(dynamic_cast<Action210006*>(ActionFactory::Create(210006).get()), nullptr);
    EXPECT_EQ(ActionFactory::Create(0), nullptr);
    EXPECT_EQ(ActionFactory::Create(12345), nullptr);

    // The factory finds a class by the name that it forms from the number, so a class declared with another class's
    // number would be made for the wrong one.
    for (const auto& [id, layout] : wire::AllLayouts()) {
        // The dynamic type's name is compiler-specific but contains the class name. The digit
        // check keeps a longer number from passing for a shorter one, as Action210004 would for
        // Action21000.
        const std::shared_ptr<GameAction> action = ActionFactory::Create(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->ActionId(), id);
        const std::string className = typeid(*action).name();
        const std::string expected = fmt::format("Action{}", id);
        const std::size_t at = className.find(expected);
        EXPECT_TRUE(at != std::string::npos && !std::isdigit(className[at + expected.size()])) << className;
    }
}

TEST(ReplyTest, TheSyncReply) {
    // The lone \x01 is a flag of one byte, read as IsOnlining; the fields after it are therefore
    // no longer aligned to four bytes.
    const Bytes player = Ints({250, 30, -1, 0, 300, 100, 9000, 21, 0, 0, 15, 777}) + T("海友") + T("4") + I(0) +
                         "\x01" + T("soon") + Ints({2, 16, 20}) + T("100001");
    const Bytes stamps =
        T("user") + T("score") + T("tank") + T("bag") + T("shop") + T("book") + T("story") + T("medal") + T("guide");
    // The pair 9, 1 is one 64-bit number, low half first: 9 + 2^32 = 4294967305, which is expected
    // as RemainedTime.
    const Bytes goods = Ints({5, 7, 3}) + T("name") + T("") + Zeros(4) + kFloat1_5 + Ints({1, 1}) + T("about") +
                        Ints({2, 10, 3, 0}) + Ints({9, 1}) + T("") + T("g-stamp") + T("") +
                        ListOfOne(Ints({21, 5, 30}));
    // The position of a list gives its name: these eight are Children_1 to Children_8, and the
    // five in the next block go on to Children_13. Lists inside a record count from 1 again.
    const Bytes lists =
        ListOfOne(Ints({2, 35}) + TankBody(T("open")) + ListOfOne(kFish) + ListOfOne(kOrnament)) +
        ListOfOne(Ints({1, 3, 4200}) + T("l-stamp")) + ListOfOne(Ints({21, 40}) + T("p-stamp") + I(6) + T("got")) +
        ListOfOne(goods) + ListOfOne(Ints({7, 1, 2, 0, 1}) + T("c-stamp")) +
        ListOfOne(Ints({1, 90, 12, 1, 0, 0, 0, 1, 0, 0}) + T("s-stamp") + I(1)) +
        ListOfOne(Ints({11, 0, 3}) + T("text") + T("title") + Ints({1, 0, 300, 1}) + T("m-stamp") + Ints({0, 2})) +
        ListOfOne(I(51));
    const Bytes rest =
        T("battle") + Ints({480, 1, 4, 3, 2}) +
        ListOfOne(Ints({9, 2, 71, 1, 1}) + T("b-stamp") + Ints({5, 0}) + kDouble0_25 + Ints({2, 1, 7, 2})) +
        ListOfOne(I(3) + T("free")) + T("call") + I(1) +
        ListOfOne(I(2) + T("end") + Ints({14, 0, 1, 71}) + T("r-stamp")) + ListOfOne(I(1) + T("from") + T("to")) +
        ListOfOne(Ints({5, 3, 2}));

    // The numbers 11 to 19 belong to the nine stamps in the same order, so a swapped pair would
    // show in the types. The 2 after them is LastIntoSeaAreaID.
    const ActionResult sync = DecodeExactly(
        24049, player + stamps + Ints({11, 12, 13, 14, 15, 16, 17, 18, 19, 2}) + kTankStore + lists + rest);

    ExpectFields(
        sync,
        "Speed=250 NowCountdown=-1 Gold=100 Silver=9000 ReachLvl=21 EnergyNum=15 NickName=海友 IsOnlining=True "
        "MaxEnergyNum=16 UserIdOutSide=100001 UserMillisecond=user UserScoreMillisecond=score "
        "UserFishbowlMillisecond=tank UserGuideMillisecond=guide UserType=11 UserfishbowlType=12 "
        "UserScoreType=13 UserGuideType=19 LastIntoSeaAreaID=2 AddFishbowlCapacity_Or=1.5 AET_AddLevelScore=0.25 "
        "CallRewardReceive=4 _userBattleMillisecond=battle _totalFitingCapacity=480 UnlockTotal=3 "
        "UserReproductionMillisecond=call");
    ExpectFields(
        sync,
        "Children_1/FishbowlId=2 Children_1/CurrentDecorationDegree=35 Children_1/MaxFishbowlFCapacity=12 "
        "Children_1/FPST_Add_EnergyGet=0.25 Children_1/Children_1/FishTypeId=7 "
        "Children_1/Children_1/FishGrowHours=1.5 Children_1/Children_1/ActiveSkillType=9 "
        "Children_1/Children_1/InitFishFightingCapacity=104 Children_1/Children_1/FishMillisecond=f-stamp "
        "Children_1/Children_2/Sign=T Children_1/Children_2/ZScale=1.5 Children_2/StageScoreDetail=4200 "
        "Children_3/PropsEquipName=21 Children_3/PropsId=6 Children_4/DiscountPrice=1.5 Children_4/SellState=3 "
        "Children_4/RemainedTime=4294967305 Children_4/Children_1/GoodsNumber=30 Children_5/HandBookType=2 "
        "Children_6/NowStoryStar=12 Children_7/MedalChineseName=title Children_7/NewSign=2 Children_8/GuideId=51 "
        "Children_9/BattleType=2 Children_9/FishTypeId=7 Children_10/FreeDrawCDTime=free "
        "Children_11/CallFishId=71 Children_12/BuffEndTime=to Children_13/AdType=3");
}

TEST(ReplyTest, TheVariantsOfTheTankRecord) {
    // Degree first, then id; the sync reply has them the other way round, as 2, 35.
    const Bytes swapped = Ints({35, 2});
    // A list that a variant leaves out does not renumber the others: 24053 has ornaments only, and
    // they are still Children_2. 24052 names its fish by id alone, in a field called JsonSwapId.
    const std::tuple<int, Bytes, const char*> variants[] = {
        {24051, TankBody(T("open")) + ListOfOne(kFish) + ListOfOne(kOrnament),
         "Children_1/FishId=71 Children_2/OrnamentId=81"},
        {24052, TankBody(I(6)) + ListOfOne(I(71)), "UnLockType=6 LockTime=lock Children_1/JsonSwapId=71 Children_2="},
        {24053, TankBody(T("open")) + ListOfOne(kOrnament), "Children_1= Children_2/OrnamentId=81"},
        {24054, TankBody(T("open")) + ListOfOne(kFish), "Children_1/FishId=71 Children_2="},
    };
    for (const auto& [id, tank, expectations] : variants) {
        const ActionResult push = DecodeExactly(id, I(1) + T("set") + kTankStore + ListOfOne(swapped + tank));
        ExpectFields(push.Get<RecordList>("Children_1").at(0),
                     "FishbowlId=2 CurrentDecorationDegree=35 "s + expectations);
    }
}

TEST(ReplyTest, RepliesThatBreakTheUsualOrder) {
    // Here the result code comes last, after both texts.
    ExpectFields(DecodeExactly(17005, T("id") + T("word") + I(1)), "PassportId=id Password=word _result=1");
    // The list of goods stands in the middle of the mail, so the sign and the three texts after it
    // are right only if the nested list is read to exactly its end.
    const Bytes mail = Ints({9, 0, 0, 1, 0}) + T("title") + T("text") + T("from") + ListOfOne(Ints({5, 21, 3})) + I(1) +
                       T("sent") + T("gone") + T("stamp");
    ExpectFields(DecodeExactly(24068, Ints({1, 0}) + T("set") + ListOfOne(mail)),
                 "Children_1/Children_1/GoodsTypeId=21 Children_1/ReceiveSign=1 Children_1/RemoveDate=gone");
    // A one-byte flag stands between the numbers; read as four bytes, it would spoil TotalStar,
    // the last field.
    const Bytes buddy =
        I(8) + T("mine") + T("stamp") + I(1) + T("3") + T("theirs") + T("8") + I(12) + "\x01" + Ints({0, 6, 33});
    ExpectFields(
        DecodeExactly(24075, I(1) + T("set") + ListOfOne(buddy) + ListOfOne(I(4))),
        "Children_1/NickName=mine Children_1/FriendNickName=theirs Children_1/TotalStar=33 Children_2/UserId=4");
}

// The smallest shape that shows a misplaced read: a list of pairs and then a text. A record of kAB
// needs at least 12 bytes, its own count included.
const wire::Fields kAB{wire::Int32("A"), wire::Int32("B")};
const wire::Fields kPairs{wire::List("Children_1", kAB), wire::Text("After")};

TEST(ReaderTest, RecordsThatAreLongerThanTheirShapeDoNotDisturbTheNext) {
    // The first record has a third number that the shape does not know. The reader must skip it by
    // the record's length; otherwise 99 would be taken for the length of the next record.
    NetReader reader = ReaderOf(I(2) + Record(Ints({1, 2, 99})) + Record(Ints({5, 6})) + T("end"));
    const ActionResult result = wire::ReadReply(kPairs, reader);
    std::string read;
    for (const ActionResult& record : result.Get<RecordList>("Children_1")) {
        read += record["A"].ToString() + record["B"].ToString() + " ";
    }
    EXPECT_EQ(read + result.Get<std::string>("After"), "12 56 end");
}

TEST(ReaderTest, ATruncatedBodyReadsAsZerosAndAnImpossibleOneFails) {
    // The body ends after the list, so the text that should follow reads as empty instead of
    // failing.
    NetReader truncated = ReaderOf(I(1) + Record(Ints({7, 8})));
    ExpectFields(wire::ReadReply(kPairs, truncated), "Children_1/A=7 Children_1/B=8 After=");

    // The text claims five bytes and has two, which gives none; the read after it gives an empty
    // text.
    NetReader cutText = ReaderOf(I(5) + "ab");
    EXPECT_EQ(cutText.readString(), std::nullopt);
    EXPECT_EQ(cutText.readString(), "");

    const wire::Fields names{wire::List("Children_1", {wire::Text("Name"), wire::List("Children_1", kAB)})};
    // Negative or huge counts, and lengths too small for their own four bytes or too large for the
    // body, must all throw. Several cases have bytes after the short record, which a reader that
    // checked only the end of the body would take for its fields: in the sixth, B would become 3,
    // the length of "end". The pairs hold references, so the shapes must outlive the table.
    const std::pair<const wire::Fields&, Bytes> impossible[] = {
        {kPairs, I(-1)},
        {kPairs, I(3) + Record(I(1))},
        {kPairs, I(2'000'000'000)},
        {kPairs, Ints({1, 3, 0})},
        // Records that hold less than their fields.
        {kPairs, Ints({1, 400, 7})},
        {kPairs, I(2) + Record(Ints({1, 2})) + Record(I(3)) + T("end")},
        {names, I(1) + Record("") + Zeros(8)},
        // A text or a nested record that runs past its own record.
        {names, I(1) + Record(T("name").substr(0, 6)) + Zeros(12)},
        {names, I(1) + Record(I(-1) + I(0))},
        {names, I(1) + Record(T("") + I(1) + I(16) + Ints({1, 2})) + Zeros(4)},
    };
    for (const auto& [fields, body] : impossible) {
        NetReader reader = ReaderOf(body);
        EXPECT_THROW(wire::ReadReply(fields, reader), std::runtime_error) << wire::ToHex(body);
    }
    // The counterpart of the last case above: the nested record gives its true length, 12 rather
    // than 16, and is read.
    NetReader sound = ReaderOf(I(1) + Record(T("") + I(1) + Record(Ints({1, 2}))));
    ExpectFields(wire::ReadReply(names, sound), "Children_1/Name= Children_1/Children_1/B=2");
}

TEST(ReaderTest, EachFailedReadLogsItsOwnLine) {
    std::string log;
    const int capture = Console::AddCapture([&](LogType, const std::string& line) { log += line + "|"; });
    NetReader reader(std::make_shared<DefaultHeadFormater>());
    // The outer record spans head and body. The body is a record that holds only a 1, and after it
    // a 9.
    ASSERT_TRUE(reader.pushNetStream(Record(Ints({0, 8, 0, 24047}) + T("") + Record(I(1)) + I(9)), NetworkType::Socket,
                                     ResponseContentType::Stream));
    reader.recordBegin();
    std::vector<int> read{reader.getInt()};
    // The record is used up, so this gives 0 although the 9 is still in the buffer. After
    // recordEnd that 9 is read as usual, and the two reads after it find nothing.
    read.push_back(reader.getInt());
    reader.recordEnd();
    // The elements of a braced list are evaluated from left to right, so the reads happen in the
    // order written.
    for (const int value : {reader.getInt(), int{reader.getByte()}, reader.getInt()}) {
        read.push_back(value);
    }
    EXPECT_EQ(read, (std::vector{1, 0, 9, 0, 0}));
    // The capture refers to the local log, so it must go before the test returns.
    Console::RemoveCapture(capture);
    EXPECT_EQ(log,
              " Failed: 记录长度越界 NetReader: getInt24047| Failed: 长度越界  NetReader: getBYTE |"
              " Failed: 长度越界 NetReader: getInt24047|");
}

TEST(ReaderTest, TheRarerPrimitives) {
    // The short is stored low byte first, but the count that readReverseString meets is high byte
    // first: 00 00 00 02. The escape \x02 ends at the "h" only because that is no hex digit; a
    // text starting with a to f would become part of it.
    NetReader reader = ReaderOf("\xFE\xFF\xFE\x00\x00\x00\x02hi"s + T("raw"));
    EXPECT_EQ(reader.getShort(), -2);
    EXPECT_EQ(reader.getSByte(), -2);
    EXPECT_EQ(reader.ReadReverseString(), "hi");
    EXPECT_EQ(reader.readBytes(), "raw");
    // No bytes are left for the date, and the zero that is read instead stands for a moment in
    // year 1.
    EXPECT_EQ(SplitDate(reader.getDateTime()).year, 1);
}

TEST(ReaderTest, Heads) {
    ErrorWatch errors;
    NetReader reader = ReaderOf("");
    const auto parses = [&](const Bytes& buffer, ResponseContentType form = ResponseContentType::Stream) {
        return reader.pushNetStream(buffer, NetworkType::Socket, form);
    };
    // The third number is negative, and the head must still parse, with the action id, the time
    // and the body after it intact.
    const Bytes reply = Record(Ints({5, 8, -5, 24047}) + T("now") + "body");
    ASSERT_TRUE(parses(reply));
    EXPECT_EQ(std::tuple(reader.StatusCode(), reader.RmId(), reader.ActionId(), reader.StrTime(), reader.Buffer()),
              std::tuple(5, 8, 24047, "now", "body"));

    // One byte more than the record's length, nothing at all, and a head that stops after three
    // numbers. The reader is the one that has just parsed a good reply, so each failure must
    // replace the old status 5 with 10000.
    for (const Bytes& broken : {reply + "x", Bytes(), Record(Ints({0, 8, 100}))}) {
        EXPECT_FALSE(parses(broken));
        EXPECT_EQ(reader.StatusCode(), 10000);
    }
    EXPECT_EQ(errors.Take("parse head error"), 3);

    ASSERT_TRUE(parses(R"({"StateCode": 3, "Data": [4, 5]})", ResponseContentType::Json));
    EXPECT_EQ(reader.StatusCode(), 3);
    EXPECT_EQ(reader.readValue<std::vector<int>>(), (std::vector{4, 5}));
    // Valid JSON, but an array instead of an object with StateCode and Data; it is logged with a
    // different line than a broken binary head.
    EXPECT_FALSE(parses("[1]", ResponseContentType::Json));
    EXPECT_EQ(errors.Take("pushNetStream parse error"), 1);
}

// Not every error is a std::exception; none of them may leave the network layer's frame.
TEST(GameActionTest, AFailingReplyCallbackIsContainedWhateverItThrows) {
    // The least that makes a GameAction: sending and decoding do nothing, so whatever happens in
    // OnCallback comes from the callback.
    struct Reply : GameAction {
        Reply() : GameAction(24001) {}
        const ActionResult& GetResponseData() const override { return result; }
        void SendParameter(NetWriter&, const ActionParam&) override {}
        void DecodePackage(NetReader*) override {}
        ActionResult result;
    };
    Reply reply;
    // An int is not caught by a handler for std::exception, so only a catch-all can contain it.
    reply.AddCallback([](int, const ActionResult&) { throw 7; });
    EXPECT_NO_THROW(reply.OnCallback(reply.result));
}

}  // namespace
}  // namespace marlune
