// Programs are started with an argument vector: nothing in an argument is ever run.
#include "platform/app/Subprocess.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/WorldFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SubprocessTest : public ::testing::Test {
protected:
    SubprocessTest() {
        std::string pattern = (fs::temp_directory_path() / "metro-spawn-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~SubprocessTest() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Runs to the end and gives the exit status.
    static int Wait(pid_t pid) {
        int status = -1;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    LogCapture log;
};

TEST_F(SubprocessTest, HostileArgumentArrivesAsOneArgumentAndRunsNothing) {
    ASSERT_FALSE(dir.empty());
    const std::string trap = (dir / "pwned").string();
    const std::string url = "https://example.com/?a=$(touch " + trap + ");touch " + trap + " `touch " + trap +
                            "`|touch " + trap + " && touch " + trap + " 'x\"y";
    const std::string out = (dir / "argv").string();
    // The recording program is a shell on purpose: it prints what it was given, quoted, so only a
    // caller that went through a shell of its own could make the trap fire.
    const pid_t pid = Subprocess::Spawn({"/bin/sh", "-c", "printf '%s\\n' \"$#\" \"$1\" > \"$0\"", out, url});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Wait(pid), 0);

    std::ifstream in(out);
    std::stringstream recorded;
    recorded << in.rdbuf();
    EXPECT_EQ(recorded.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(trap));
}

TEST_F(SubprocessTest, MissingProgramIsAnErrorLineNamingIt) {
    EXPECT_EQ(Subprocess::Spawn({"metro-no-such-opener"}), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "metro-no-such-opener"), 1);
}

}  // namespace
