/*
 * Writes through the logger into the test's data folder and checks what the file then holds. Lines
 * are queued before they are written, so the log is read only after RestartEngine or Close has
 * finished it. Exact stamps can be expected because tests set the clock or build records with a
 * default time. Console layout and the reading, copying and deleting of text files are checked as
 * well.
 */
#include "core/GameConfig.h"
#include "core/log/FileAppender.h"
#include "core/log/FileHelper.h"
#include "core/log/QXDebug.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using QxLog::FileAppender;
using QxLog::LogData;

class LogTest : public EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return dataFolder.Path() / name; }
    std::string LogFile() const { return FileHelper::ReadFile(PathOf("Log/game.log")).value(); }
    static LogData Line(const std::string& text) { return LogData::Make(LogType::Log, text, DateTime()); }
};

TEST_F(LogTest, TheFileHasItsFormAndKeepsWhatIsLoggedWhileQuitting) {
    // Logs while the scene is being torn down, so its line reaches the log during shutdown.
    struct LastWords : Component {
        void OnDestroyed() override { Console::Warning("bye"); }
    };
    // Existing text must survive, as the log appends to the file.
    FileHelper::WriteFile("earlier\n", PathOf("Log/game.log"));
    // This first use also opens the log; outside a debug build it keeps no text for the screen.
    EXPECT_EQ(QXDebug::Instance().ConsoleText(), "");
    SceneObject::Create("Last").AddComponent<LastWords>();

    // Stamps use a twelve-hour clock without a half-day mark: 15:04 is written as 03:04, and four
    // past midnight as 12:04.
    LocalClock::Set(JoinDate({2020, 3, 9, 15, 4, 5, 123}));
    QXDebug::Error("X");
    LocalClock::Set(JoinDate({2020, 3, 10, 0, 4, 5, 7}));
    QXDebug::Exception("X", "here\nthere");
    RestartEngine();

    EXPECT_EQ(errors.Take("X"), 2);
    EXPECT_EQ(LogFile(),
              "earlier\n"
              "[2020-03-09 03:04:05,123] [Error] : X\n"
              "[2020-03-10 12:04:05,007] [Exception] : X\nhere\nthere\n"
              "[2020-03-10 12:04:05,007] [Warning] : bye\n");
}

TEST_F(LogTest, WhatIsLoggedBeforeTheFileOpensComesFirstAndAnOverflowIsCounted) {
    QXDebug::KeepEarlyLines();
    LocalClock::Set(JoinDate({2020, 3, 9, 8, 0, 0, 0}));
    Console::Error("early");
    // With the error before them these make the limit plus 51 lines. The error takes one place, so
    // the loop below expects one plain line fewer than the limit, and 51 are reported as lost.
    for (std::size_t i = 0; i < QXDebug::EarlyLineLimit + 50; ++i) {
        Console::Log("line " + std::to_string(i));
    }
    QXDebug::Instance();
    QXDebug::Log("open");
    RestartEngine();
    // Set again so that the line in the second log carries the same stamp.
    LocalClock::Set(JoinDate({2020, 3, 9, 8, 0, 0, 0}));
    QXDebug::Log("unheard");
    QXDebug::Instance();
    QXDebug::Log("again");
    RestartEngine();

    EXPECT_EQ(errors.Take("early"), 1);
    const std::string stamp = "[2020-03-09 08:00:00,000] ";
    std::string expected = stamp + "[Error] : early\n";
    for (std::size_t i = 0; i + 1 < QXDebug::EarlyLineLimit; ++i) {
        expected += stamp + "[Log] : line " + std::to_string(i) + "\n";
    }
    expected += stamp + "[Warning] : 51 more lines came before the log file opened and are not in it\n";
    // Only the game's start is kept, and only for the log that opens first.
    expected += stamp + "[Log] : open\n" + stamp + "[Log] : again\n";
    EXPECT_EQ(LogFile(), expected);
}

TEST_F(LogTest, ADebugBuildAlsoKeepsTheLogForTheScreen) {
    GameConfig::IsDebug = true;
    const QXDebug& log = QXDebug::Instance();
    // Switched off at once to show that the flag is read when the log is created.
    GameConfig::IsDebug = false;
    QXDebug::Log("hello");
    EXPECT_TRUE(log.ConsoleText().ends_with("] [Log] : hello\n"));
}

TEST_F(LogTest, TheConsoleTakesMostOfTheScreenButNeverLessThanItsLeast) {
    // Four fifths of 1920 is 1536, but four fifths of 450 would be 360 and is raised to 400.
    for (const auto& [screenHeight, height] : {std::pair{1920.0f, 1536.0f}, {450.0f, 400.0f}}) {
        const Rect area = QXDebug::ConsoleArea({1080, screenHeight});
        EXPECT_FLOAT_EQ(area.Size().y, height) << screenHeight;
        EXPECT_FLOAT_EQ(area.Size().x, 1080);
    }
}

TEST_F(LogTest, ClosingWritesAllThatWasQueuedAndDropsTheRest) {
    constexpr int kRecords = 5000;
    FileAppender sink;
    for (int i = 0; i < kRecords; ++i) {
        sink.Log(Line("queued"));
    }
    sink.Close();
    sink.Log(Line("late"));
    // Equal stamps make the queued lines equally long, so the size alone shows that all 5000 were
    // written and the late one was not.
    EXPECT_EQ(LogFile().size(), kRecords * Line("queued").ToLines().size());
}

TEST_F(LogTest, TheRecordThatReachesTheCapEmptiesTheFile) {
    // One byte below the cap, so the next record reaches it whatever its length. That record is
    // lost along with the old content, and the file begins again with the one after it.
    FileHelper::WriteFile(std::string(FileAppender::MaxFileSize - 1, '.'), PathOf("Log/game.log"));
    FileAppender sink;
    sink.Log(Line("cut"));
    sink.Log(Line("first"));
    sink.Close();
    EXPECT_EQ(LogFile(), Line("first").ToLines());
}

TEST_F(LogTest, TextFilesAreReadByTheirMarkAndLeftAloneWhenThereIsNothingToDo) {
    const std::string file = PathOf("Texts/a.txt");
    // The same text comes without a mark, with the UTF-8 mark and in both UTF-16 byte orders. A
    // string made from a const char* ends at the first zero byte, so characters whose UTF-16 form
    // contains one cannot be used here.
    for (const char* bytes :
         {"鱼🐟", "\xEF\xBB\xBF鱼🐟", "\xFF\xFE\x7C\x9C\x3D\xD8\x1F\xDC", "\xFE\xFF\x9C\x7C\xD8\x3D\xDC\x1F"}) {
        FileHelper::WriteFile(bytes, PathOf("Texts"), "a", ".txt");
        EXPECT_EQ(FileHelper::ReadFile(file), "鱼🐟");
    }
    // A missing source, a file that already exists and a delete whose last argument is false all
    // leave the file as it is.
    FileHelper::CopyFile(PathOf("missing"), file);
    FileHelper::CreateFile(file);
    FileHelper::DeleteDirectory(file, true, false);
    EXPECT_EQ(FileHelper::ReadFile(file), "鱼🐟");

    FileHelper::DeleteDirectory(file, true, true);
    EXPECT_FALSE(FileHelper::ReadFile(file));
}

}  // namespace
}  // namespace marlune
