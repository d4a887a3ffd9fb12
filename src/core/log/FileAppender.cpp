#include "core/log/FileAppender.h"

#include "core/log/FileHelper.h"
#include "engine/device/Device.h"
#include "engine/resource/Files.h"

namespace marlune::QxLog {

FileAppender::FileAppender() : logRootPath(Device::PersistentFolder() / "Log"), m_FilePath(logRootPath / "game.log") {
    FileHelper::CreateDirectory(m_FilePath, true);
    // A pipe there would hold the game's start until something read it.
    ClearPlaceOf(m_FilePath);
    // At its end, so that a file that is already over the cap is emptied before anything is written to it.
    m_FileStream.open(m_FilePath, std::ios::binary | std::ios::app | std::ios::ate);
    if (!m_FileStream) {
        throw std::runtime_error("Cannot open the log file " + m_FilePath.string());
    }
    m_Writer = std::thread(&FileAppender::Run, this);
}

void FileAppender::Log(const LogData& logData) {
    const std::lock_guard lock(m_LockObj);
    if (!m_StopFlag) {
        m_WaitList.push_back(logData);
        m_WakeUp.notify_all();
    }
}

void FileAppender::Close() {
    {
        const std::lock_guard lock(m_LockObj);
        m_StopFlag = true;
    }
    m_WakeUp.notify_all();
    if (m_Writer.joinable()) {
        m_Writer.join();
        m_FileStream.close();
    }
}

void FileAppender::Run() {
    while (TakeWaitingRecords()) {
        for (const LogData& record : m_WriteList) {
            HandleTriggerEvent();
            m_FileStream << record.ToLines() << std::flush;
        }
        m_WriteList.clear();
    }
}

// False once the sink is closed and nothing is left.
bool FileAppender::TakeWaitingRecords() {
    std::unique_lock lock(m_LockObj);
    m_WakeUp.wait(lock, [this] { return m_StopFlag || !m_WaitList.empty(); });
    m_WriteList.swap(m_WaitList);
    return !m_WriteList.empty();
}

void FileAppender::HandleTriggerEvent() {
    if (m_FileStream.tellp() >= MaxFileSize) {
        m_FileStream.close();
        m_FileStream.open(m_FilePath, std::ios::binary | std::ios::trunc);
    }
}

}  // namespace marlune::QxLog
