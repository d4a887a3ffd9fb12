// Builds the signed text of each request to one server. Apart from GetNetWriter, main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/NetServerType.h"
#include "net/PackageHead.h"
#include "net/wire/Bytes.h"

namespace marlune {

struct MD5Utils {
    // 32 lower-case hexadecimal digits.
    static std::string Encrypt(std::string_view bytes);
};

class NetWriter {
public:
    static NetWriter& GetNetWriter(int serverID);
    // Lets a game that is started again in the same process count from 1.
    static void ForgetWriters();
    // Shared by all writers.
    static ResponseContentType ContentType() { return _respContentType; }
    static NetServerType LastServerType() { return s_serverType; }

    static std::string getMd5String(std::string_view bytes) { return MD5Utils::Encrypt(bytes); }
    static std::string url_encode(std::string_view text) { return wire::UrlEscape(text); }

    NetWriter() { resetData(); }

    void SetUrl(const std::string& url, ResponseContentType contentType = ResponseContentType::Stream,
                bool isGet = false);
    void SetUrl(const std::string& url, NetServerType serverType);
    const std::string& GetUrl() const { return s_strUrl; }
    bool IsGet() const { return m_IsGet; }
    bool IsSocket() const { return s_strUrl.find("http") == std::string::npos; }

    // Starts the next request, which uses up one value of the counter.
    void resetData();
    // Takes back the pairs of a request that will not be sent.
    void DiscardPairs() { m_Pairs.clear(); }
    void writeInt32(std::string_view key, int value);
    void writeInt64(std::string_view key, std::uint64_t value);
    void writeWord(std::string_view key, std::uint16_t value);
    void writeFloat(std::string_view key, float value);
    // None appends nothing at all.
    void writeString(std::string_view key, const std::optional<std::string>& value);
    // The request text has no form for raw bytes.
    void writeBuf(std::string_view, std::string_view, int) {}
    // The bytes to send, framed for a socket.
    Bytes PostData();

    // One ahead of the request that is being built.
    int MsgId() const { return s_Counter; }
    std::uint64_t UserID() const { return s_userID; }
    const std::string& SessionID() const { return s_strSessionID; }
    const std::string& St() const { return s_strSt; }
    // Each of these three starts the request afresh; none is ignored.
    void setUserID(std::uint64_t userId);
    void setSessionID(const std::optional<std::string>& sessionId);
    void setStime(const std::optional<std::string>& time);
    void SetMd5Key(const std::string& key) { s_md5Key = key; }

    // With a head, PostData sends the head and the body in place of the text.
    void SetHeadBuffer(const Bytes& head) { _headBuffer = head; }
    void SetBodyData(const std::optional<Bytes>& body) { _bodyBuffer = body.value_or(Bytes()); }
    Bytes GetDataBuffer() const;

private:
    void AppendPair(std::string_view key, std::string_view value);
    std::string SignedPayload() const;

    static inline std::atomic<ResponseContentType> _respContentType = ResponseContentType::Stream;
    static inline std::atomic<NetServerType> s_serverType = NetServerType::MainServer;

    std::uint64_t s_userID = 0;
    std::string s_strSessionID;
    std::string s_strSt;
    std::string s_strUrl;
    std::string s_strPostData;
    // The request's four fixed pairs, and the message's own.
    std::string s_strUserData;
    std::string m_Pairs;
    int s_Counter = 1;
    std::string s_md5Key;
    std::optional<Bytes> _headBuffer;
    std::optional<Bytes> _bodyBuffer;
    bool m_IsGet = false;
};

}  // namespace marlune
