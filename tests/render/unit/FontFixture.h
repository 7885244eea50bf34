#pragma once
#include <gtest/gtest.h>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/TextLayout.h"

// The interface font, loaded once for every test that lays out text; tests skip where the DejaVu
// files are not installed.
class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = new platform::FontAtlas();
        loaded_ = atlas_->Load(platform::FontAtlas::DefaultFolder());
    }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    void SetUp() override {
        if (!loaded_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }

    static inline platform::FontAtlas* atlas_ = nullptr;
    static inline bool loaded_ = false;
    platform::TextLayout layout{*atlas_};
};
