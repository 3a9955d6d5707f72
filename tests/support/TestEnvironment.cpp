// Linked into every test binary: before any test runs, points SDL at its offscreen video and dummy audio drivers and
// names the test data folder, unless the caller has set them. A test binary then behaves the same under ctest and
// when started by hand.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("HALL_TEST_DATA", HALL_TEST_DATA_DIR, 0);
    }
};

const TestEnvironment environment;

} // namespace
