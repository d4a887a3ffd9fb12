/*
 * Answers the master server's requests and checks logins to the branch server. A device is looked
 * up by the hash of its id, and registering one that is unknown adds an account with a random
 * passport. The password is then derived from the device id and that passport, and its hash is
 * written to the account. CheckLogin hashes the password it receives and compares it with that
 * stored value, so no login can match before a password has been issued. The id it returns is what
 * LoginReply turns into an answer.
 */
#include "server/requests/Login.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "net/wire/Bytes.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

std::string RandomToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        throw std::runtime_error("There is no source of random bytes");
    }
    // Sixteen bytes become 32 hexadecimal characters.
    return wire::ToHex({reinterpret_cast<const char*>(bytes), sizeof(bytes)});
}

// A fast digest is enough: every password is a random token, never one that a person chose.
std::string Hash(const std::string& secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
    return wire::ToHex({reinterpret_cast<const char*>(digest), sizeof(digest)});
}

// Only the digest is kept, so the password is worked out again from the device's id, which is never kept either. A
// device that asks twice gets the same one, and the first answer goes on working.
std::string IssuePassword(Account& account, const std::string& deviceId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The device id is the key and the passport is the message, so the same pair gives the same
    // password again. Changing the order, the digest or the length would change the passwords that
    // devices already hold.
    if (!HMAC(EVP_sha256(), deviceId.data(), static_cast<int>(deviceId.size()),
              reinterpret_cast<const unsigned char*>(account.passport.data()), account.passport.size(), digest,
              &length)) {
        throw std::runtime_error("A password cannot be worked out");
    }
    // SHA-256 gives 32 bytes, of which the first 16 are used, so a password has 32 characters.
    const std::string password = wire::ToHex({reinterpret_cast<const char*>(digest), std::min(length, 16u)});
    account.passwordHash = Hash(password);
    return password;
}

std::string RequireText(const ActionParam& request, const char* key) {
    const std::string text = request.Get<std::string>(key);
    // An empty value is refused like a missing one, so a blank device id cannot come to stand for
    // an account.
    if (text.empty()) {
        throw BadRequest(std::string("The request has no ") + key);
    }
    return text;
}

ActionResult CheckDevice(const ActionParam& request, Transaction& world) {
    const std::string deviceId = RequireText(request, "DeviceID");
    const Account* known = FindByDevice(deviceId, world);
    if (!known) {
        return {{"_result", kFailed}};
    }
    return Done(
        {{"PassportId", known->passport}, {"Password", IssuePassword(world.Edit(known->id).account, deviceId)}});
}

ActionResult Register(const ActionParam& request, const std::string& branchAddress, Transaction& world) {
    const std::string deviceId = RequireText(request, "DeviceID");
    const std::optional<Editor> added = RegisterDevice(deviceId, world);
    // RegisterDevice returns nothing only when the device already has an account, so the lookup in
    // the other branch finds one. Registering again therefore answers with the existing passport.
    Account& account = added ? added->account : world.Edit(FindByDevice(deviceId, world)->id).account;
    return {{"_passportId", account.passport},
            {"_password", IssuePassword(account, deviceId)},
            {"_serverIP", branchAddress}};
}

}  // namespace

ActionResult AnswerAsMaster(int id, const ActionParam& request, const std::string& branchAddress, Transaction& world) {
    switch (id) {
        case MS_CheckUserIsRegister:
            return CheckDevice(request, world);
        case MS_GetDivideServerIP:
            return {{"ServerIP",
                     world.FindBy(&Account::passport, request.Get<std::string>("Pid")) ? branchAddress : "NoRecord"}};
        case MS_Regist:
            return Register(request, branchAddress, world);
        default:
            throw BadRequest("The master server does not serve this request");
    }
}

std::optional<Editor> RegisterDevice(const std::string& deviceId, Transaction& world) {
    // Looking first keeps a device to one account, which FindByDevice relies on to give a single
    // answer.
    if (FindByDevice(deviceId, world)) {
        return std::nullopt;
    }
    const Editor editor = world.AddAccount();
    // The passport has to be set before IssuePassword runs, because the password is computed over
    // it.
    editor.account.passport = RandomToken();
    editor.account.deviceHash = Hash(deviceId);
    return editor;
}

const Account* FindByDevice(const std::string& deviceId, const Transaction& world) {
    // The hash takes no salt, so the same device id gives the same digest and can be searched for
    // directly.
    return world.FindBy(&Account::deviceHash, Hash(deviceId));
}

int CheckLogin(const ActionParam& request, const Transaction& world) {
    const Account* account = world.FindBy(&Account::passport, request.Get<std::string>("Pid"));
    const std::string hash = Hash(request.Get<std::string>("Pwd"));
    // The sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both sides.
    // An account with no password hash yet fails here, as Hash returns 64 characters. The time
    // CRYPTO_memcmp takes does not depend on where the first difference lies.
    const bool matches = account && account->passwordHash.size() == hash.size() &&
                         CRYPTO_memcmp(account->passwordHash.data(), hash.data(), hash.size()) == 0;
    return matches ? account->id : 0;
}

ActionResult LoginReply(int accountId, const Transaction& world) {
    const std::string time = FormatDateTime(world.now);
    const Account* account = world.Find(accountId);
    if (!account) {
        return {{"_serverTime", time}};
    }
    return {{"_serverTime", time},
            {"LoginTime", time},
            {"UserID", std::to_string(accountId)},
            {"PassportId", account->passport}};
}

}  // namespace marlune::server
