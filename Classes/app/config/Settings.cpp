// Loading, the daily reset, written-through setters and the remembered password's stored form.
#include "app/config/Settings.h"

#include "app/config/HallConfig.h"
#include "net/wire/Ciphers.h"
#include "utils/text/Printed.h"

#include <eng/data/Base64.h>
#include <eng/text/Utf8.h>

#include <algorithm>
#include <ctime>

namespace hall {

namespace {

// Keeps the player's preferences in memory beside the engine's key-value store. init loads the
// stored values and then applies the daily reset, so it has to run before the members mean
// anything. The write helpers change the member, then the store, then flush. The password is plain
// text in memory and base64 of AES output in the store, under the lobby key.
constexpr std::size_t kBlock = 16;

std::unique_ptr<Settings>& slot() {
    // The preferences store is made before the slot, so that at exit it is destroyed after the settings, whose
    // destructor flushes into it.
    eng::UserDefault::instance();
    static std::unique_ptr<Settings> instance;
    return instance;
}

// Bytes count as text when decoding and encoding them again gives the same bytes; decipherPassword
// uses this to turn down the output of a wrong key.
bool isText(const std::string& bytes) { return eng::utf8::encode(eng::utf8::decode(bytes)) == bytes; }

} // namespace

Settings* Settings::getInstance() {
    // The lobby key is read when the instance is made, so the configuration must be set before the
    // first call, and a later change is seen only after cleanup.
    if (!slot()) slot() = std::make_unique<Settings>(eng::UserDefault::instance(), HallConfig::current().lobbyKey);
    return slot().get();
}

void Settings::cleanup() { slot().reset(); }

Settings::Settings(eng::UserDefault& store, std::string lobbyKey, Today today)
    : store_(store), lobbyKey_(std::move(lobbyKey)), today_(std::move(today)) {}

Settings::~Settings() { store_.flush(); }

void Settings::init() {
    userId_ = store_.getInt("user_id", 0);
    userNick_ = store_.getString("user_nick");
    userAccount_ = store_.getString("user_account");
    userPwd_ = decipherPassword(store_.getString("user_password"));
    hasPlayVedio_ = store_.getInt("has_play_vedio", 0);
    showSpecialView_ = store_.getInt("show_special_view", 0);
    sysPostPush_ = store_.getString("sys_post_push", kDefaultSysPostPush);
    receiveVoice_ = store_.getBool("receive_voice", true);
    receiveSpeaker_ = store_.getBool("receive_speaker", true);
    clickMode_ = store_.getBool("game_click_mode", false);
    enteredGameId_ = store_.getInt("entered_game_id", 0);
    enteredPlayerNum_ = store_.getInt("entered_player_num", 5);
    enteredXlchGameId_ = store_.getInt("entered_xlch_game_id", 0);
    enterGameType_ = store_.getInt("enter_game_type", 0);
    slotTipByGameInning_ = store_.getBool("is_slottip_by_gameinning", false);
    slotTipByGold_ = store_.getBool("is_slottip_by_gold", false);
    slotTipByDayWinGold_ = store_.getBool("is_slottip_by_daywingold", false);
    slotTipDayWinGold_ = store_.getInt("slottip_daywingold", 0);
    // On a first run this default differs from the current day, so dailyReset clears the marks and
    // records today.
    slotTipDay_ = store_.getString("slottip_day", "1970/01/01");
    headOldData_ = store_.getString("user_head_data");
    gameRankData_ = store_.getString("game_rank_data");
    lobbyRankData_ = store_.getString("lob_rank_data");
    dailyReset();
}

void Settings::dailyReset() {
    const std::string today = today_();
    // Any difference counts as a new day, so a clock set back resets too. The day is recorded
    // last, after the values it stands for.
    if (today == slotTipDay_) return;
    setSlotTipByDayWinGold(false);
    setSlotTipDayWinGold(0);
    setSlotTipDay(today);
}

void Settings::commit() { store_.flush(); }

std::string Settings::getcurrDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so month 2 and day 7 print as 03/07. The fixed
    // padding matters because dailyReset compares the days as text.
    return printed("%d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void Settings::setUserPwd(const std::string& value) {
    userPwd_ = value;
    store_.setString("user_password", encipherPassword(value));
    commit();
}

void Settings::setSysPostPush(const std::string& value) {
    sysPostPush_ = value;
    store_.setString("sys_post_push", value);
}

std::string Settings::encipherPassword(const std::string& plain) const {
    if (plain.empty()) return {};
    auto cipher = net::AesCipher::fromText(lobbyKey_);
    // A key that makes no cipher yields an empty stored password; the plain one in memory stays
    // usable for this run.
    if (!cipher) return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
    // Zeros fill the last block: a 5-byte password is sealed as 16 bytes and stored as 24 base64
    // characters.
    net::Bytes sealed = net::aesEncryptZeroPadded(*cipher, {bytes, plain.size()});
    return eng::base64Encode({reinterpret_cast<const char*>(sealed.data()), sealed.size()});
}

std::string Settings::decipherPassword(const std::string& stored) const {
    auto decoded = eng::base64Decode(stored);
    // What cannot be sealed output, being no base64 or not whole 16-byte blocks, is returned
    // unchanged. A stored six-character text decodes to 4 bytes at most, so it is taken as the
    // password itself.
    if (!decoded || decoded->empty() || decoded->size() % kBlock != 0) return stored;
    auto cipher = net::AesCipher::fromText(lobbyKey_);
    if (!cipher) return {};
    net::Bytes bytes(decoded->begin(), decoded->end());
    if (!cipher->decrypt(bytes)) return {};
    std::string text(bytes.begin(), bytes.end());
    // decrypt has worked in place, so the text still carries its padding. A password that fills
    // its blocks exactly has no zero and is kept whole.
    const std::size_t end = text.find('\0');
    if (end != std::string::npos) {
        // Only zeros may follow the text: they are its padding.
        if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), [](char c) { return c != 0; }))
            return {};
        text.resize(end);
    }
    return isText(text) ? text : std::string();
}

// Refreshes the member from the store as well as returning it; a missing key sets it to 0.
int Settings::readInt(const char* key, int& copy) { return copy = store_.getInt(key, 0); }

bool Settings::readBool(const char* key, bool& copy) { return copy = store_.getBool(key, false); }

// `copy` is the member itself, passed by reference, so memory and store change together, and the
// flush follows each write.
void Settings::writeInt(const char* key, int& copy, int value) {
    copy = value;
    store_.setInt(key, value);
    commit();
}

void Settings::writeBool(const char* key, bool& copy, bool value) {
    copy = value;
    store_.setBool(key, value);
    commit();
}

void Settings::writeText(const char* key, std::string& copy, const std::string& value) {
    copy = value;
    store_.setString(key, value);
    commit();
}

} // namespace hall
