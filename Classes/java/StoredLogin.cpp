// Building, enciphering and reading back the stored login information.
#include "java/StoredLogin.h"

#include "net/records/Json.h"
#include "net/wire/Ciphers.h"

#include <eng/data/Base64.h>

#include <cmath>
#include <limits>

namespace hall::stored_login {

std::string json(const LoginInfo& info) {
    json::Owned object(cJSON_CreateObject());
    cJSON_AddNumberToObject(object.get(), "userId", info.userId);
    cJSON_AddStringToObject(object.get(), "userAccount", info.account.c_str());
    cJSON_AddStringToObject(object.get(), "userPwd", info.password.c_str());
    return json::print(object.get());
}

std::optional<std::string> encipher(const LoginInfo& info, std::string_view lobbyKey) {
    std::optional<net::AesCipher> cipher = net::AesCipher::fromText(lobbyKey);
    if (!cipher) return std::nullopt;
    const std::string text = json(info);
    const std::size_t padded = paddedLength(text.size());
    if (padded > kMaxPadded) return std::nullopt;
    net::Bytes bytes(text.begin(), text.end());
    bytes.resize(padded, 0);
    if (!cipher->encrypt(bytes)) return std::nullopt;
    return eng::base64Encode(net::asText(bytes));
}

std::optional<LoginInfo> decipher(std::string_view stored, std::string_view lobbyKey) {
    std::optional<net::AesCipher> cipher = net::AesCipher::fromText(lobbyKey);
    std::optional<std::string> decoded = eng::base64Decode(stored);
    if (!cipher || !decoded || decoded->empty() || decoded->size() % kBlock != 0) return std::nullopt;
    net::Bytes bytes(decoded->begin(), decoded->end());
    // The writer always leaves at least one zero byte at the end; anything else is damage or another key.
    if (!cipher->decrypt(bytes) || bytes.back() != 0) return std::nullopt;
    const std::string_view text = net::asText(bytes);
    return parse(text.substr(0, text.find('\0')));
}

std::optional<LoginInfo> parse(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root || !cJSON_IsObject(root.get())) return std::nullopt;
    LoginInfo info;
    if (const cJSON* id = json::member(root.get(), "userId"); cJSON_IsNumber(id)) {
        const double value = id->valuedouble;
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() &&
            value == std::floor(value))
            info.userId = static_cast<int>(value);
    }
    if (const cJSON* account = json::member(root.get(), "userAccount"); cJSON_IsString(account))
        info.account = account->valuestring;
    if (const cJSON* password = json::member(root.get(), "userPwd"); cJSON_IsString(password))
        info.password = password->valuestring;
    return info;
}

} // namespace hall::stored_login
