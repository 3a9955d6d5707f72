// The login journey played by the hall program against servers it is pointed at with --config, as it would be
// against real ones: the practice servers run in this test's process, and the hall starts none of its own.
#include "PracticeServers.h"
#include "desktop/Subprocess.h"
#include "engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace practice {
namespace {

#if defined(HALL_PROGRAM) && defined(HALL_JOURNEYS_DIR)
TEST(ConfigJourney, TheLoginJourneyRunsUnchangedAgainstServersNamedInAConfiguration) {
    const std::filesystem::path program(HALL_PROGRAM);
    PracticeServers servers(PracticeKeys::make(7), (program.parent_path() / "res" / "practice").string());
    ASSERT_TRUE(servers.start());
    eng::testing::TempFolder folder;
    const std::string config = folder / "servers.cfg";
    {
        std::ofstream out(config);
        for (const auto& [name, value] : servers.settings()) out << name << '=' << value << '\n';
    }
    const desktop::testing::Finished run = desktop::testing::runProcess(
        {HALL_PROGRAM, "--headless", "--seed", "1", "--config", config, "--data", folder / "data", "--shots",
         folder / "shots", "--script", std::string(HALL_JOURNEYS_DIR) + "/login.script"},
        {{"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shots/login-lobby.png"));
    servers.stop();
}
#endif

} // namespace
} // namespace practice
