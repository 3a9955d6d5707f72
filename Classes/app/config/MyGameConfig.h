// What differs between editions and servers: the edition values the phone reports, the lobby and login endpoints
// chosen by release mode, the picture, resource and statistics URLs, and the folders of cached pictures with the
// file search paths that find them. Filled once at start-up; every connection and transfer reads it.
#pragma once

#include "utils/Property.h"

#include <cstdint>
#include <span>
#include <string>

namespace hall {

struct HallConfig;

// The edition values the phone's side reports (its defaults when it cannot be reached).
struct Edition {
    std::string versionName = "2.1.7";
    int releaseMode = 1;
    int platformId = 11;
    int projectId = 0;
};

class MyGameConfig final {
public:
    static constexpr int kReleaseLobbyPort = 51566;
    static constexpr int kTestLobbyPort = 53566;
    static constexpr int kLoginPort = 55000;
    static constexpr int kResourcePort = 51520;
    // The most a cached head picture may hold to be uploaded.
    static constexpr std::size_t kHeadPictureCapacity = 51200;

    static MyGameConfig* getInstance();
    static void cleanup();
    // Its accessors are virtual, as every configuration field's are.
    virtual ~MyGameConfig() = default;

    HALL_PROPERTY(std::string, MdServerIP, {})
    HALL_PROPERTY(int, MdServerPort, 0)
    HALL_PROPERTY(std::string, LoginServerIP, {})
    HALL_PROPERTY(int, LoginServerPort, 0)
    HALL_PROPERTY(std::string, VersionName, {})
    HALL_PROPERTY(std::string, UpPicUrl, {})
    HALL_PROPERTY(std::string, DownPicUrl, {})
    HALL_PROPERTY(std::string, LoginSDKVerifyUrl, {})
    HALL_PROPERTY(std::string, DownResIP, {})
    HALL_PROPERTY(std::string, DownVersionIP, {})
    HALL_PROPERTY(std::string, StatisticsIP, {})
    HALL_PROPERTY(int, PlatformId, 0)
    HALL_PROPERTY(int, ProjectId, 0)
    HALL_PROPERTY(int, ReleaseMode, 0)

    // Fills every field from the edition and the configured hosts: release mode 1 takes the release hosts, any other
    // mode the test host for both servers; the resource URLs are the same in every mode.
    void setMyGameConfig(const Edition& edition, const HallConfig& config);

    // Cached pictures in the writable folders "user", "act" and "actDetail" (created when missing).
    static std::string getLocalUserImagePath(int userId);
    static std::string getLocalActImagePath(int id);
    static std::string getLocalActDetailImagePath(int id);
    static std::string getLocalUserImage(int userId);
    static std::string getLocalActImage(int id);
    static std::string getLocalActDetailImage(int id);
    // Reads the user's cached head picture whole into `buffer` and sets `length`. False, with `length` unchanged,
    // when there is no such file or it does not fit: a picture is never handed on in part.
    static bool getLocalUserImageData(int userId, std::span<std::uint8_t> buffer, int& length);

    // Search paths: each goes to the front of the engine's list.
    static void setResourcePath(const std::string& path);
    static void setDefaultResourcePath();
    // The writable "user", "act", "actDetail" and "gameRes" folders, so that "gameRes" ends up searched first.
    static void setDownPicPaths();
};

} // namespace hall
