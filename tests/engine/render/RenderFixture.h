// Drawing tests over the pictures in tests/data/render: the offscreen GL fixture, with the file lookup pointed at
// that folder and the texture and frame caches emptied after each test.
#pragma once

#include "engine/support/GLTest.h"

#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/SpriteFrame.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace eng::testing {

class RenderTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        auto& files = FileUtils::instance();
        savedRoots_ = files.getResourceRoots();
        savedPaths_ = files.getSearchPaths();
        const char* data = std::getenv("HALL_TEST_DATA");
        ASSERT_NE(data, nullptr) << "HALL_TEST_DATA names the test data folder";
        files.setResourceRoots({std::string(data) + "/render"});
        files.setSearchPaths({""});
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeAll();
        TextureCache::instance().removeAll();
        TextureCache::instance().setMemoryBudget(0);
        FileUtils::instance().setResourceRoots(savedRoots_);
        FileUtils::instance().setSearchPaths(savedPaths_);
    }

private:
    std::vector<std::string> savedRoots_;
    std::vector<std::string> savedPaths_;
};

} // namespace eng::testing
