// The committed rail files are exactly what the way-point probe makes of today's segment templates.
#include <gtest/gtest.h>

#include <string>

#include "AssetFiles.h"
#include "network/SubwayDataParser.h"
#include "network/tools/RailBaker.h"
#include "platform/prefs/ScratchDir.h"
#include "support/WorldFixture.h"

namespace {

TEST(RailAssets, RegeneratedRailsMatchTheCommittedFiles) {
    LogCapture quiet;
    platform::prefs_test::ScratchDir scratch;
    const std::filesystem::path committed = SubwayDataParser::DefaultAssetsRoot();
    for (const RailBaker::Baked& baked : RailBaker::BakeLibrary(scratch.Path())) {
        SCOPED_TRACE(baked.set + "/" + baked.template_name);
        // A train goes on from way-point 1 of every segment it enters.
        EXPECT_GE(baked.direct_points, 2u);
        EXPECT_GE(baked.revers_points, 2u);
    }

    const auto made = asset_files::FilesBelow(scratch.Path() / "rails");
    ASSERT_EQ(asset_files::FilesBelow(committed / "rails"), made) << "run scripts/make-assets.sh";
    for (const std::string& file : made) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(asset_files::Contents(committed / "rails" / file) ==
                    asset_files::Contents(scratch.Path() / "rails" / file))
            << "differs from a fresh walk; run scripts/make-assets.sh";
    }
}

}  // namespace
