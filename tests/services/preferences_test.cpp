/*
 * Tests that the preferences file holds a whole flush after a kill, a damaged file or a failed
 * write. The kill test forks a child that flushes numbered rounds without end and reports each
 * finished one through a pipe. The parent kills it after a varying delay, then compares the file
 * with the last report. The other tests open a second store on the same folder to see what really
 * reached the disk.
 */
#include "services/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/engine_test.h"

namespace Tavrisk {
namespace {

namespace fs = std::filesystem;

constexpr int KEY_COUNT = 200;

class PreferencesTest : public EngineTest {
protected:
    fs::path File() const { return fs::path(folder.Path()) / "preferences.db"; }

    /// Stamps every key with one round number, flushes, reports the number on `pipe`, and again, until killed.
    [[noreturn]] void FlushForEver(int pipe) {
        Preferences store(folder.Path());
        // Counting goes on from the round on disk, so the numbers keep rising over the attempts
        // that share the folder.
        for (int round = store.GetInt("round") + 1;; ++round) {
            store.SetInt("round", round);
            for (int key = 0; key < KEY_COUNT; ++key) store.SetString(std::to_string(key), Stamp(round));
            // The report follows the flush, so the file is never behind it. _exit ends the child
            // without running the test framework's cleanup a second time.
            if (!store.Flush() || write(pipe, &round, sizeof round) != sizeof round) _exit(1);
        }
    }

    /// Answers the last round that the killed process reported as flushed.
    int KillWhileFlushing(int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) FlushForEver(ends[1]);
        // With the parent's copy of the write end open, the draining loop below would never see
        // the end of the pipe.
        close(ends[1]);
        int round = 0;
        // Waiting for the first report makes the delay start after a finished flush, not during
        // the child's startup.
        EXPECT_GT(read(ends[0], &round, sizeof round), 0);
        usleep(microseconds);
        // If fork failed, `child` is -1, and kill would then signal every process it may reach.
        if (child > 0) kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &round, sizeof round) > 0) continue;
        close(ends[0]);
        return round;
    }

    // The padding makes a round at least 40,200 bytes over the 200 keys, so a flush has a fair
    // amount to write.
    static std::string Stamp(int round) { return std::to_string(round) + std::string(200, '.'); }

    TempDir folder;
};

TEST_F(PreferencesTest, FlushedValuesKeepTheirTypesAndDeletionsAndNothingElseIsOnDisk) {
    Preferences store(folder.Path());
    store.SetInt("gone", 1);
    store.Flush();
    store.DeleteAll();
    store.SetInt("money", -7);
    store.SetFloat("level", 10);
    store.SetString("'; DROP TABLE preferences; --", "12");
    store.SetString("empty", "");
    store.Flush();
    const Preferences::Values flushed = store.All();
    // `store` is still open when the file is read again, so this value must not show up there.
    store.SetInt("unflushed", 1);

    const Preferences reopened(folder.Path());
    EXPECT_EQ(reopened.All(), flushed);
    EXPECT_EQ(reopened.GetFloat("level"), 10);
    EXPECT_EQ(reopened.GetInt("level", 3), 3) << "a value of another type reads as the default";
}

TEST_F(PreferencesTest, AKilledProcessLeavesAWholeFlush) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        // The delay grows from 0 to 5,520 microseconds, so the kills land at different points of
        // the work.
        const int reported = KillWhileFlushing(attempt * 230);
        const Preferences store(folder.Path());
        const int round = store.GetInt("round");
        ASSERT_TRUE(store.DamagedFile().empty());
        // One round more than reported is right when the kill came between the flush and its
        // report.
        ASSERT_TRUE(round == reported || round == reported + 1) << round << " after " << reported;
        for (int key = 0; key < KEY_COUNT; ++key) ASSERT_EQ(store.GetString(std::to_string(key)), Stamp(round));
    }
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    std::vector<fs::path> kept;
    // The two sizes tell the kept files apart, so the second damaged file must not have replaced
    // the first.
    for (const size_t size : {500, 900}) {
        std::ofstream(File()) << std::string(size, 'x');
        Preferences store(folder.Path());
        kept.push_back(store.DamagedFile());
        store.SetInt("money", 5);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(fs::file_size(kept[0]), 500u);
    EXPECT_EQ(fs::file_size(kept[1]), 900u);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("money"), 5);

    fs::resize_file(File(), fs::file_size(File()) / 2);
    EXPECT_FALSE(Preferences(folder.Path()).DamagedFile().empty()) << "a truncated file is damaged too";
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastGoodSaveAndTheNextFlushCatchesUp) {
    Preferences store(folder.Path());
    store.SetInt("money", 1);
    store.Flush();
    store.SetInt("money", 2);
    store.SetString("large", std::string(4'000'000, 'x'));

    ExpectError("Cannot save");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file size limit of 1,000,000 bytes stands in for a full disk, as the 4,000,000 byte value
    // cannot fit. Only the soft limit is lowered, so it can be raised again.
    const rlimit full{1'000'000, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = store.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("money"), 1);
    // The failed flush must not have dropped the pending values, as nothing sets them again.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("money"), 2);
}

}  // namespace
}  // namespace Tavrisk
