/*
 * Checks which addresses may be opened and that both openers obey that rule. The recording opener
 * is asked for the list it kept, while the desktop opener starts a real child process. For that,
 * the fixture writes a shell script into a temporary directory and passes its path as the program
 * to start. The script reports its arguments through a file, which the test has to wait for
 * because the child runs on its own. Finished children are looked for through /proc, so these
 * tests need a Linux-style process list.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/TempDir.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(IsOpenableUrl, AcceptsOnlyWebAddressesWithAHost) {
    for (const char* url : {"http://example.com", "https://example.com/path?q=1#top", "HTTPS://Example.com",
                            "hTtP://host:8080/x", "https://user:pw@host/", "http://[::1]:80/", "https://host:/",
                            "https://example.com/caf%C3%A9", "https://example.com/ünï"}) {
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
    }
    // Besides other schemes, this covers text a program could take for an option ("-flag"), a
    // missing host hidden behind a user or a port, and spaces or control characters in any
    // position.
    for (const char* url : {"",
                            "example.com",
                            "file:///etc/passwd",
                            "javascript:alert(1)",
                            "intent://scan#Intent;end",
                            "ftp://example.com",
                            "-flag",
                            "--help https://example.com",
                            "http://",
                            "https://",
                            "http:///path",
                            "https://user@/",
                            "http://:80",
                            "http://[]:80",
                            "http://[::1",
                            "http://host:8x",
                            "http://exa mple.com",
                            "https://example.com/\n",
                            "https://example.com/\t",
                            "https://example.com/\x7f",
                            " https://example.com",
                            "http:/example.com",
                            "httpx://host"}) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
    }
    // The length 25 is 19 characters of address, the NUL and 5 more. Without it the string would
    // end at the NUL and be a valid address.
    EXPECT_FALSE(IsOpenableUrl(std::string("https://example.com\0.evil", 25)));
}

TEST(RecordingUrlOpener, RecordsAcceptedAddressesOnly) {
    RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Open("https://vendrel.example/news"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(opener.Urls(), std::vector<std::string>{"https://vendrel.example/news"});
}

// Children of this process that have exited but were not reaped.
int ZombieChildren() {
    int zombies = 0;
    const std::string parent = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries that are not processes, and processes that vanish during the walk, yield no line
        // and are skipped.
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ..."; the name may contain anything.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state, ppid;
        // Reading starts after the last ')', so "42 (a) b) Z 7" gives state Z and parent 7.
        rest >> state >> ppid;
        zombies += state == "Z" && ppid == parent ? 1 : 0;
    }
    return zombies;
}

class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    DesktopUrlOpenerTest() {
        log.EchoToStderr(false);
        // Stands in for the desktop opener: records its arguments.
        testing_support::WriteFile(dir / "opener", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + (dir / "out.tmp").string() +
                                            "\" && mv \"" + (dir / "out.tmp").string() + "\" \"" +
                                            (dir / "out").string() + "\"\n");
        // The script has to be executable, or the opener could not start it.
        fs::permissions(dir / "opener", fs::perms::owner_all);
    }

    // Waits up to about ten seconds. The script writes out.tmp and then renames it, so once "out"
    // exists it holds the complete output.
    std::string WaitForOutput() const {
        for (int i = 0; i < 1000 && !fs::exists(dir / "out"); ++i) std::this_thread::sleep_for(10ms);
        return testing_support::ReadFile(dir / "out");
    }

    testing_support::TempDir dir;
    Logger log;
};

TEST_F(DesktopUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    DesktopUrlOpener opener(log, (dir / "opener").string());
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("refused to open web address \"file:///etc/passwd\""));

    // A shell would run the touch command here; ${IFS} stands for the space that an address may
    // not contain.
    const std::string url = "https://example.com/?a=$(touch${IFS}" + (dir / "pwned").string() + ")&b=`id`;c|d'\"";
    ASSERT_TRUE(opener.Open(url));
    // The script prints its argument count first, so "1" shows that the address was not split.
    EXPECT_EQ(WaitForOutput(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    // The finished opener is reaped in the background.
    int zombies = ZombieChildren();
    // A child stays a zombie for a moment between its exit and being waited for, hence up to five
    // seconds of retries.
    for (int i = 0; i < 500 && zombies > 0; ++i) {
        std::this_thread::sleep_for(10ms);
        zombies = ZombieChildren();
    }
    EXPECT_EQ(zombies, 0);
}

TEST_F(DesktopUrlOpenerTest, ReportsAnOpenerThatCannotStart) {
    // The directory exists but the file does not, so the failure to start must come back as false
    // from Open itself.
    DesktopUrlOpener opener(log, (dir / "missing-opener").string());
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("cannot start"));
}

}  // namespace
}  // namespace engine
