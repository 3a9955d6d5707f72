// The player's preferences and remembered values in the engine's key-value store: the remembered account, the receive
// switches, the tables' tap mode, the last rooms entered, cached notice and rank texts and a few one-off flags.
// Loaded once at start-up; every setter changes the memory copy and writes the key through at once.
#pragma once

#include <eng/storage/UserDefault.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hall {

class Settings {
public:
    // Today's local date, "%d/%02d/%02d".
    using Today = std::function<std::string()>;
    inline static const std::string kDefaultSysPostPush =
        R"({"actionI":0,"actionName":"确定","autoShow":false,"hideWhen":1,"info":"无公告！","postId":0,)"
        R"("tips":"点击确定退出","type":"SystemPostPush"})";

    // On the engine's store, with the configured lobby key and the clock.
    static Settings* getInstance();
    // Flushes the store and forgets the instance.
    static void cleanup();

    // A store of the caller's (tests). `lobbyKey` enciphers the remembered password; it must have 16 characters.
    Settings(eng::UserDefault& store, std::string lobbyKey, Today today = &Settings::getcurrDay);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Loads every preference with its default, then runs the daily reset.
    void init();
    void commit();
    static std::string getcurrDay();

    int getLoginType() const { return loginType_; }
    void setLoginType(int value) { loginType_ = value; }

    int getUserId() const { return userId_; }
    void setUserId(int value) { writeInt("user_id", userId_, value); }
    std::string getUserNick() const { return userNick_; }
    void setUserNick(const std::string& value) { writeText("user_nick", userNick_, value); }
    std::string getUserAccout() const { return userAccount_; }
    void setUserAccout(const std::string& value) { writeText("user_account", userAccount_, value); }
    std::string getUserPwd() const { return userPwd_; }
    void setUserPwd(const std::string& value);
    int getHasPlayVedio() { return readInt("has_play_vedio", hasPlayVedio_); }
    void setHasPlayVedio(int value) { writeInt("has_play_vedio", hasPlayVedio_, value); }
    int getShowSpecialView() { return readInt("show_special_view", showSpecialView_); }
    void setShowSpecialView(int value) { writeInt("show_special_view", showSpecialView_, value); }
    std::string getSysPostPush() const { return sysPostPush_; }
    void setSysPostPush(const std::string& value); // written, not flushed
    bool getReceiveVoice() const { return receiveVoice_; }
    void setReceiveVoice(bool value) { writeBool("receive_voice", receiveVoice_, value); }
    bool getReceiveSpeaker() const { return receiveSpeaker_; }
    void setReceiveSpeaker(bool value) { writeBool("receive_speaker", receiveSpeaker_, value); }
    bool getClickMode() const { return clickMode_; }
    void setClickMode(bool value) { writeBool("game_click_mode", clickMode_, value); }
    int getEnteredGameId() const { return enteredGameId_; }
    void setEnteredGameId(int value) { writeInt("entered_game_id", enteredGameId_, value); }
    int getEnteredPlayerNum() const { return enteredPlayerNum_; }
    void setEnteredPlayerNum(int value) { writeInt("entered_player_num", enteredPlayerNum_, value); }
    int getEnteredXLCHGameId() const { return enteredXlchGameId_; }
    void setEnteredXLCHGameId(int value) { writeInt("entered_xlch_game_id", enteredXlchGameId_, value); }
    int getEnterGameType() const { return enterGameType_; }
    void setEnterGameType(int value) { writeInt("enter_game_type", enterGameType_, value); }
    bool getSlotTipByGameInning() const { return slotTipByGameInning_; }
    void setSlotTipByGameInning(bool value) { writeBool("is_slottip_by_gameinning", slotTipByGameInning_, value); }
    bool getSlotTipByGold() const { return slotTipByGold_; }
    void setSlotTipByGold(bool value) { writeBool("is_slottip_by_gold", slotTipByGold_, value); }
    bool getSlotTipByDayWinGold() const { return slotTipByDayWinGold_; }
    void setSlotTipByDayWinGold(bool value) { writeBool("is_slottip_by_daywingold", slotTipByDayWinGold_, value); }
    int getSlotTipDayWinGold() const { return slotTipDayWinGold_; }
    void setSlotTipDayWinGold(int value) { writeInt("slottip_daywingold", slotTipDayWinGold_, value); }
    std::string getSlotTipDay() const { return slotTipDay_; }
    void setSlotTipDay(const std::string& value) { writeText("slottip_day", slotTipDay_, value); }
    std::string getHeadOldData() const { return headOldData_; }
    void setHeadOldData(const std::string& value) { writeText("user_head_data", headOldData_, value); }
    std::string getGameRankData() const { return gameRankData_; }
    void setGameRankData(const std::string& value) { writeText("game_rank_data", gameRankData_, value); }
    std::string getLobbyRankData() const { return lobbyRankData_; }
    void setLobbyRankData(const std::string& value) { writeText("lob_rank_data", lobbyRankData_, value); }
    int getValidatedUser() { return readInt("get_validated_user", validatedUser_); }
    void setValidatedUser(int value) { writeInt("get_validated_user", validatedUser_, value); }
    bool getHaveBigCardType() { return readBool("have_big_card_type", haveBigCardType_); }
    void setHaveBigCardType(bool value) { writeBool("have_big_card_type", haveBigCardType_, value); }
    int getExchageGetNum() const { return store_.getInt("exchange_get_num", 0); }
    void setExchageGetNum(int value) { writeInt("exchange_get_num", exchangeGetNum_, value); }

    // The stored form of a remembered password: zero-padded to whole 16-byte blocks, AES-128-ECB, base64. Empty
    // stays empty.
    std::string encipherPassword(const std::string& plain) const;
    // The password back from its stored form. A value that is not base64 of whole blocks is an older plain password
    // and is taken as it is; blocks that do not decipher to a text (another key, damage) read as none.
    std::string decipherPassword(const std::string& stored) const;

private:
    void dailyReset();
    int readInt(const char* key, int& copy);
    bool readBool(const char* key, bool& copy);
    void writeInt(const char* key, int& copy, int value);
    void writeBool(const char* key, bool& copy, bool value);
    void writeText(const char* key, std::string& copy, const std::string& value);

    eng::UserDefault& store_;
    std::string lobbyKey_;
    Today today_;
    int loginType_ = 0;

    int userId_ = 0;
    std::string userNick_;
    std::string userAccount_;
    std::string userPwd_;
    int hasPlayVedio_ = 0;
    int showSpecialView_ = 0;
    std::string sysPostPush_ = kDefaultSysPostPush;
    bool receiveVoice_ = true;
    bool receiveSpeaker_ = true;
    bool clickMode_ = false;
    int enteredGameId_ = 0;
    int enteredPlayerNum_ = 5;
    int enteredXlchGameId_ = 0;
    int enterGameType_ = 0;
    bool slotTipByGameInning_ = false;
    bool slotTipByGold_ = false;
    bool slotTipByDayWinGold_ = false;
    int slotTipDayWinGold_ = 0;
    std::string slotTipDay_ = "1970/01/01";
    std::string headOldData_;
    std::string gameRankData_;
    std::string lobbyRankData_;
    int validatedUser_ = 0;
    bool haveBigCardType_ = false;
    int exchangeGetNum_ = 0;
};

} // namespace hall
