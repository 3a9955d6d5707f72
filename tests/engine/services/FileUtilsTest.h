// Gives each test a clean file lookup state (roots, search paths, writable folder) and puts the old one back.
#pragma once

#include "TempFolder.h"

#include <eng/platform/FileUtils.h>

#include <gtest/gtest.h>

namespace eng::testing {

class FileUtilsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = FileUtils::instance();
        savedRoots_ = files.getResourceRoots();
        savedPaths_ = files.getSearchPaths();
        savedWritable_ = files.getWritablePath();
        files.setResourceRoots({temp.path()});
        files.setSearchPaths({""});
        files.setWritablePath(temp / "writable");
    }
    void TearDown() override {
        auto& files = FileUtils::instance();
        files.setResourceRoots(savedRoots_);
        files.setSearchPaths(savedPaths_);
        files.setWritablePath(savedWritable_);
        FileUtils::setBeforeRenameHookForTests(nullptr);
    }

    TempFolder temp;

private:
    std::vector<std::string> savedRoots_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

} // namespace eng::testing
