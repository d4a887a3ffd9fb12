// Appends records to "Log/game.log" in the persistent folder, on a thread of its own, so that logging never waits for
// the disk. A file that reaches the cap is emptied; no older part is kept.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "core/log/LogData.h"

namespace marlune::QxLog {

class FileAppender final : public ILogAppender {
public:
    static constexpr std::streamoff MaxFileSize = 10 * 1024 * 1024;

    FileAppender();
    ~FileAppender() override { Close(); }

    // Safe on any thread. Records that come after Close are dropped.
    void Log(const LogData& logData) override;
    // Returns when all that was queued is in the file.
    void Close() override;

private:
    void Run();
    bool TakeWaitingRecords();
    void HandleTriggerEvent();

    std::filesystem::path logRootPath;
    std::filesystem::path m_FilePath;
    // These two belong to the writer thread while it runs.
    std::ofstream m_FileStream;
    std::vector<LogData> m_WriteList;

    std::mutex m_LockObj;
    std::condition_variable m_WakeUp;
    std::vector<LogData> m_WaitList;
    bool m_StopFlag = false;
    std::thread m_Writer;
};

}  // namespace marlune::QxLog
