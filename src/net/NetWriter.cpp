/*
 * Collects a request as key and value pairs and turns them into signed text, with one writer and
 * one message counter for each server ID. resetData starts a request, the write methods append to
 * it, and PostData signs and frames the result. The user, session and time values are part of the
 * request's fixed opening, so they have to be set before its pairs are written.
 */
#include "net/NetWriter.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <map>
#include <mutex>

#include "engine/base/Strings.h"

namespace marlune {
namespace {

std::mutex writersLock;
std::map<int, NetWriter> NW_List;

}  // namespace

std::string MD5Utils::Encrypt(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return wire::ToHex({reinterpret_cast<const char*>(digest), size});
}

NetWriter& NetWriter::GetNetWriter(int serverID) {
    // The lock covers the lookup only, not the use of the writer. The reference outlives it
    // because a std::map does not move its elements; ForgetWriters ends it.
    const std::lock_guard guard(writersLock);
    return NW_List[serverID];
}

void NetWriter::ForgetWriters() {
    const std::lock_guard guard(writersLock);
    NW_List.clear();
}

void NetWriter::SetUrl(const std::string& url, ResponseContentType contentType, bool isGet) {
    s_strUrl = url;
    m_IsGet = isGet;
    _respContentType = contentType;
}

void NetWriter::SetUrl(const std::string& url, NetServerType serverType) {
    // Also puts the content type back to Stream and the method back to not GET, through the
    // default arguments.
    SetUrl(url);
    s_serverType = serverType;
}

void NetWriter::resetData() {
    _headBuffer.reset();
    _bodyBuffer.reset();
    s_strPostData.clear();
    m_Pairs.clear();
    // The text takes the counter before it is raised: a new writer's first request has MsgId=1
    // while MsgId() returns 2.
    s_strUserData = fmt::format("MsgId={0}&Sid={1}&Uid={2}&St={3}", s_Counter, s_strSessionID, s_userID, s_strSt);
    ++s_Counter;
}

void NetWriter::writeInt32(std::string_view key, int value) {
    AppendPair(key, std::to_string(value));
}

void NetWriter::writeInt64(std::string_view key, std::uint64_t value) {
    AppendPair(key, std::to_string(value));
}

void NetWriter::writeWord(std::string_view key, std::uint16_t value) {
    AppendPair(key, std::to_string(value));
}

void NetWriter::writeFloat(std::string_view key, float value) {
    AppendPair(key, FormatNumber(value));
}

void NetWriter::writeString(std::string_view key, const std::optional<std::string>& value) {
    if (value) {
        AppendPair(key, url_encode(*value));
    }
}

// Does not start the next request, so a second call without resetData repeats the same MsgId.
Bytes NetWriter::PostData() {
    const bool isByteForm = _headBuffer && !_headBuffer->empty();
    s_strPostData = isByteForm ? GetDataBuffer() : SignedPayload();
    return IsSocket() ? wire::Counted(s_strPostData) : s_strPostData;
}

void NetWriter::setUserID(std::uint64_t userId) {
    s_userID = userId;
    // The old ID is already written into s_strUserData, so the text has to be built again. This
    // drops the pairs written so far and uses up a counter value.
    resetData();
}

void NetWriter::setSessionID(const std::optional<std::string>& sessionId) {
    if (sessionId) {
        s_strSessionID = *sessionId;
        resetData();
    }
}

void NetWriter::setStime(const std::optional<std::string>& time) {
    if (time) {
        s_strSt = *time;
        resetData();
    }
}

Bytes NetWriter::GetDataBuffer() const {
    return _headBuffer && _bodyBuffer ? wire::Counted(*_headBuffer) + *_bodyBuffer : Bytes();
}

void NetWriter::AppendPair(std::string_view key, std::string_view value) {
    m_Pairs += fmt::format("&{}={}", key, value);
}

std::string NetWriter::SignedPayload() const {
    const std::string text = s_strUserData + m_Pairs;
    // The key goes into the hash but not into the text that is sent.
    const std::string signedText = text + "&sign=" + getMd5String(text + s_md5Key);
    if (_respContentType == ResponseContentType::Json) {
        return signedText;
    }
    // The whole text is escaped here, so a string value is escaped twice: a&b is signed as a%26b
    // and sent as a%2526b.
    return (IsSocket() ? "?d=" : "d=") + url_encode(signedText);
}

}  // namespace marlune
