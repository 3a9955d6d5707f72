// The stored login information that the Java side keeps for the next start: the JSON text of user id, account and
// password, zero-padded to whole 16-byte blocks (a whole block of zeros when already aligned), AES-128-ECB under the
// lobby key and base64. The padded text is kept within 512 bytes; a longer one is not stored at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

struct LoginInfo {
    int userId = 0;
    std::string account;
    std::string password;
    bool operator==(const LoginInfo&) const = default;
};

namespace stored_login {

inline constexpr std::size_t kBlock = 16;
inline constexpr std::size_t kMaxPadded = 512;

// {"userId":1,"userAccount":"...","userPwd":"..."}, without spaces or line breaks.
std::string json(const LoginInfo& info);
// The padded length of a text of `length` bytes: always 1 to 16 zero bytes more.
constexpr std::size_t paddedLength(std::size_t length) { return length + kBlock - length % kBlock; }

// The stored form; nothing when the lobby key is not a 16-character text or the padded text would pass 512 bytes.
std::optional<std::string> encipher(const LoginInfo& info, std::string_view lobbyKey);
// The information back from its stored form; nothing when it is not base64 of whole blocks, does not decipher to a
// zero-terminated JSON object (damage, another key) or the key is unusable.
std::optional<LoginInfo> decipher(std::string_view stored, std::string_view lobbyKey);
// Plain JSON, as older editions stored it. Absent members read as 0 or ""; members of the wrong type as absent.
std::optional<LoginInfo> parse(std::string_view text);

} // namespace stored_login
} // namespace hall
