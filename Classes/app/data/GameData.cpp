// Storing the login room list by kind, the entry settings and the kept login replies.
#include "app/data/GameData.h"

#include "app/config/Settings.h"
#include "net/records/Json.h"

#include <algorithm>
#include <cstring>

namespace hall {

namespace {

constexpr std::size_t kSessionOffset = 4;
constexpr std::size_t kSessionField = 33;
constexpr int kFinalAwardKey = 102;
constexpr std::size_t kJbCount = 4;

std::unique_ptr<GameData>& slot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}

int intAt(const cJSON* array, int index) {
    const cJSON* item = cJSON_GetArrayItem(array, index);
    return item && cJSON_IsNumber(item) ? item->valueint : 0;
}

// Keeps the lowest value in `low` whatever order the levels come in, comparing as unsigned.
int lowered(std::optional<unsigned>& low, int value) {
    const auto candidate = static_cast<unsigned>(value);
    if (!low || candidate < *low) low = candidate;
    return static_cast<int>(*low);
}

// A two-player level with what the binary record says of it.
eng::RefPtr<NormalRoomInfo> newLevel(const GameRoomInfo& room) {
    eng::RefPtr<NormalRoomInfo> level(new NormalRoomInfo(), eng::adopt);
    level->setLevel(room.level);
    level->setGameId(room.gameId);
    level->setOnline(room.online);
    level->setName(room.name);
    return level;
}

} // namespace

std::optional<GameRoomInfo> GameRoomInfo::read(net::ByteSpan bytes) {
    if (bytes.size() < kSize) return std::nullopt;
    net::ByteReader in(bytes.first(kSize));
    GameRoomInfo room;
    room.kind = in.i32();
    room.level = in.i32();
    room.gameId = in.i32();
    room.online = in.i32();
    room.name = in.text(kNameSize);
    room.config = in.text(kConfigSize);
    return in.ok() ? std::optional{room} : std::nullopt;
}

GameData* GameData::getInstance() {
    if (!slot()) slot() = std::make_unique<GameData>();
    return slot().get();
}

void GameData::desInstance() { slot().reset(); }

GameData::GameData() {
    for (const auto& [number, size] : kReplySizes) replies_[static_cast<int>(number)].assign(size, 0);
}

GameData::~GameData() = default;

void GameData::quickEntrySetting() {
    OffLine_ = false;
    QuickStart_ = true;
    InviteGame_ = false;
    EnterGameID_ = Settings::getInstance()->getEnteredGameId();
}

void GameData::quickEntryXLCHSetting() {
    OffLine_ = false;
    QuickStart_ = true;
    InviteGame_ = false;
    EnterGameID_ = Settings::getInstance()->getEnteredXLCHGameId();
}

void GameData::normalEntrySetting(int gameId) {
    OffLine_ = QuickStart_ = InviteGame_ = false;
    EnterGameID_ = gameId;
}

void GameData::inviteGameSetting() {
    OffLine_ = QuickStart_ = false;
    InviteGame_ = true;
}

void GameData::offLineEntrySetting() {
    QuickStart_ = InviteGame_ = false;
    OffLine_ = true;
}

void GameData::matchEntrySetting() { OffLine_ = QuickStart_ = InviteGame_ = false; }

void GameData::addRoomInfo(const GameRoomInfo& room) {
    if (isSkipped(room.gameId)) return;
    // A configuration that does not parse reads as an empty object: every value 0, every array empty.
    json::Owned parsed = json::parse(room.config);
    const cJSON* config = parsed && cJSON_IsObject(parsed.get()) ? parsed.get() : nullptr;
    switch (static_cast<RoomKind>(room.kind)) {
    case RoomKind::MahjongLevel:
        addMahjongLevel(room, config);
        break;
    case RoomKind::Tournament:
        setTournament(room, config);
        break;
    case RoomKind::Banker:
        fillBetRoom(banker_, room, config);
        break;
    case RoomKind::Wheel:
        fillBetRoom(wheel_, room, config);
        break;
    case RoomKind::Dice:
        fillBetRoom(dice_, room, config);
        break;
    case RoomKind::SichuanLevel:
        addSichuanLevel(room, config);
        break;
    case RoomKind::PrivateRoom:
        addPrivateRoom(room, config);
        break;
    default:
        break; // kinds 2, 4 and the rest carry no room of ours
    }
}

void GameData::addMahjongLevel(const GameRoomInfo& room, const cJSON* config) {
    eng::RefPtr<NormalRoomInfo> level = newLevel(room);
    level->setPeople(DecodeJson::jsonGetInt(config, "people"));
    level->setQhf(DecodeJson::jsonGetInt(config, "qhf"));
    level->setBeilv(DecodeJson::jsonGetInt(config, "beilv"));
    level->setJb(DecodeJson::jsonGetInt(config, "jb"));
    level->setEg(DecodeJson::jsonGetInt(config, "eg"));
    addNormalRoom(level.get());
    LowRoomEntryGold_ = lowered(lowEntryGold_, level->getEg());
}

void GameData::setTournament(const GameRoomInfo& room, const cJSON* config) {
    match_ = MatchRoomInfo{.gameId = room.gameId};
    const cJSON* pairs = json::array(config, "fa");
    if (!pairs) return;
    const int count = cJSON_GetArraySize(pairs);
    for (int i = 0; i + 1 < count; i += 2)
        if (intAt(pairs, i) == kFinalAwardKey) MatchFinalAward_ = intAt(pairs, i + 1);
}

void GameData::fillBetRoom(BetRoomInfo& out, const GameRoomInfo& room, const cJSON* config) {
    out = BetRoomInfo{
        .gameId = room.gameId, .eg = DecodeJson::jsonGetInt(config, "eg"), .online = room.online, .name = room.name};
    const cJSON* chips = json::array(config, "bs");
    const int count = chips ? std::min(cJSON_GetArraySize(chips), static_cast<int>(BetRoomInfo::kChips)) : 0;
    for (int i = 0; i < count; ++i) out.chips[static_cast<std::size_t>(i)] = intAt(chips, i);
}

void GameData::addSichuanLevel(const GameRoomInfo& room, const cJSON* config) {
    eng::RefPtr<HlchRoomInfo> level(new HlchRoomInfo(), eng::adopt);
    level->setLevel(room.level);
    level->setGameId(room.gameId);
    level->setDg(DecodeJson::jsonGetInt(config, "dg"));
    level->setUg(DecodeJson::jsonGetInt(config, "ug"));
    level->setBeilv(DecodeJson::jsonGetInt(config, "beilv"));
    level->setMinFan(DecodeJson::jsonGetInt(config, "MinFan"));
    level->setMaxFan(DecodeJson::jsonGetInt(config, "MaxFan"));
    level->setWaitTime(DecodeJson::jsonGetInt(config, "WaitTime"));
    // The last Sichuan level of the list is the current one until a Sichuan login answer says otherwise.
    CurXLCHRoomGameId_ = room.gameId;
    addXLCHRoom(level.get());
    LowXLCHRoomEntryGold_ = lowered(lowXlchEntryGold_, level->getDg());
}

void GameData::addPrivateRoom(const GameRoomInfo& room, const cJSON* config) {
    eng::RefPtr<NormalRoomInfo> level = newLevel(room);
    level->setQhf(DecodeJson::jsonGetInt(config, "qhf"));
    level->setBeilv(DecodeJson::jsonGetInt(config, "beilv"));
    level->setEg(DecodeJson::jsonGetInt(config, "eg"));
    addNormalRoom(level.get());
    siRen_ = SiRenRoomInfo{.gameId = room.gameId,
                           .eg = level->getEg(),
                           .qhf = level->getQhf(),
                           .beilv = level->getBeilv(),
                           .lw = DecodeJson::jsonGetInt(config, "lw")};
    const cJSON* jb = json::array(config, "jb");
    const int count = jb ? std::min(cJSON_GetArraySize(jb), static_cast<int>(kJbCount)) : 0;
    for (int i = 0; i < count; ++i) siRen_.jb[static_cast<std::size_t>(i)] = intAt(jb, i);
}

void GameData::addNormalRoom(NormalRoomInfo* room) {
    if (room) normalRooms_[room->getGameId()] = room;
}

void GameData::addXLCHRoom(HlchRoomInfo* room) {
    if (room) xlchRooms_[room->getGameId()] = room;
}

NormalRoomInfo* GameData::getNormalRoomInfoByGameId(int gameId) const {
    auto found = normalRooms_.find(gameId);
    return found == normalRooms_.end() ? nullptr : found->second.get();
}

HlchRoomInfo* GameData::getNormalXLCHRoomInfoByGameId(int gameId) const {
    auto found = xlchRooms_.find(gameId);
    return found == xlchRooms_.end() ? nullptr : found->second.get();
}

NormalRoomInfo* GameData::getNormalRoomInfoByLevel(int level) const {
    for (const auto& [id, room] : normalRooms_)
        if (room->getLevel() == level) return room.get();
    return nullptr;
}

void GameData::updateNormalOLPeople(int gameId, int online) {
    if (NormalRoomInfo* room = getNormalRoomInfoByGameId(gameId)) room->setOnline(online);
}

std::vector<GameRoomIcon*> GameData::getIconList() const {
    std::vector<GameRoomIcon*> list;
    for (const auto& icon : icons_) list.push_back(icon.get());
    return list;
}

bool GameData::isNoshowGameID(int gameId) const {
    return std::find(noshowIds_.begin(), noshowIds_.end(), gameId) != noshowIds_.end();
}

bool GameData::isSkipped(int gameId) const {
    return std::find(skipIds_.begin(), skipIds_.end(), gameId) != skipIds_.end();
}

void GameData::keepReply(int number, net::ByteSpan bytes) {
    auto found = replies_.find(number);
    if (found == replies_.end()) return;
    std::vector<std::uint8_t>& area = found->second;
    std::fill(area.begin(), area.end(), 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), area.size()), area.begin());
}

std::span<const std::uint8_t> GameData::getReply(int number) const {
    auto found = replies_.find(number);
    return found == replies_.end() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(found->second);
}

std::string GameData::getSessionText() const {
    net::ByteReader in(getReply(1105));
    in.skip(kSessionOffset);
    return in.text(kSessionField);
}

} // namespace hall
