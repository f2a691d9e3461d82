/*
 * Checks that a file is either replaced as a whole or left as it was. The text goes to a temporary
 * file in the target's directory, and the commit puts that file in the target's place. The calls
 * run in the order open, then write or room with added, optionally startFlush, and last commit; a
 * failure on the way makes the later steps fail too. Most tests break one step, often with a sink
 * from failingAfter, then read the target and count the directory's entries to see that no
 * temporary file is left.
 */
#include "platform/framework/files/safe_file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/framework_files/failing_sink.h"
#include "tests/framework_files/temp_directory.h"

namespace {

// Larger than the writer's buffer, so that it reaches the sink more than once.
std::string bigText() {
    std::string text;
    // The lines are numbered, so a piece that is lost, repeated or out of order shows when the
    // contents are compared.
    for (int i = 0; text.size() < SafeFileWriter::bufferLimit + 44 * 1024; ++i) {
        text += "LINE_" + std::to_string(i) + "!\n";
    }
    return text;
}

// Answers true only if every step succeeded, and the first failure skips the rest. The writer goes
// on return, so a temporary file it still has goes with it. An empty sink leaves the writing to
// the writer itself.
bool writeWhole(const std::string& path, const std::string& text,
                SafeFileWriter::WriteFunction sink = {}) {
    SafeFileWriter writer(path, std::move(sink));
    return writer.open() && writer.write(text) && writer.commit();
}

TEST(SafeFileWriterTest, ReplacesTheTargetWholeAndKeepsItsPermissions) {
    TempDirectory dir;
    // 0640 differs from the 0644 a new file would usually get, so permissions that were kept can
    // be told from default ones.
    std::string target = dir.write("tqxsetup/propflow.txt", "old", 0640);
    std::string text = bigText();
    // One byte at a time: short writes must still give the complete file.
    ASSERT_TRUE(writeWhole(dir.path() + "\\tqxsetup\\propflow.txt", text.substr(0, 5000),
                           failingAfter(SIZE_MAX, 1)));
    EXPECT_EQ(TempDirectory::read(target), text.substr(0, 5000));
    ASSERT_TRUE(writeWhole(target, text));
    EXPECT_EQ(TempDirectory::read(target), text);
    EXPECT_EQ(TempDirectory::mode(target), 0640);
    EXPECT_EQ(dir.entryCount("tqxsetup"), 1u) << "no temporary file is left behind";
}

TEST(SafeFileWriterTest, ANewFileGetsTheDefaultPermissions) {
    TempDirectory dir;
    // A new file gets 0666 without the bits of the mask: without 022 that is 0644. The mask
    // belongs to the whole process, so the old one is put back after the write.
    mode_t mask = ::umask(022);
    ASSERT_TRUE(writeWhole(dir / "zodID.txt", "END\n"));
    ::umask(mask);
    EXPECT_EQ(TempDirectory::read(dir / "zodID.txt"), "END\n");
    EXPECT_EQ(TempDirectory::mode(dir / "zodID.txt"), 0644);
}

TEST(SafeFileWriterTest, AWriteFailingHalfWayLeavesTheOldFileByteForByte) {
    std::string text = bigText();
    // The sink fails at once, within the first write, half-way, and with a single byte missing.
    // Even the last case must leave the old file.
    for (std::size_t limit : {std::size_t{0}, std::size_t{10}, text.size() / 2, text.size() - 1}) {
        TempDirectory dir;
        std::string old = "PROPERTY_NAME!OWNER!\r\nCOST!4!1!1!1!0!0!\r\n";
        std::string target = dir.write("propflow.txt", old, 0600);
        EXPECT_FALSE(writeWhole(target, text, failingAfter(limit))) << limit;
        EXPECT_EQ(TempDirectory::read(target), old) << limit;
        EXPECT_EQ(TempDirectory::mode(target), 0600) << limit;
        EXPECT_EQ(dir.entryCount(), 1u) << limit;
    }
}

TEST(SafeFileWriterTest, AFileThatStartsToFlushWhileWrittenIsWrittenWholeOrNotAtAll) {
    // Grows to at least two and a half buffers, so that a flush begins while there is still text
    // to come.
    std::string text;
    while (text.size() < 5 * SafeFileWriter::bufferLimit / 2) text += bigText();
    // In small pieces, as the model writes: a flush starts once a buffer full has gone.
    const auto writeInPieces = [&](const std::string& target, SafeFileWriter::WriteFunction sink) {
        SafeFileWriter writer(target, std::move(sink));
        if (!writer.open()) return false;
        // The last piece may be shorter: substr stops at the end of the text.
        for (std::size_t at = 0; at < text.size(); at += 1000) {
            if (!writer.write(std::string_view(text).substr(at, 1000))) return false;
        }
        return writer.commit();
    };
    TempDirectory dir;
    const std::string target = dir.write("propflow.txt", "old");
    // One and a quarter buffers: the first full buffer passes, and the limit is reached in the
    // second.
    EXPECT_FALSE(writeInPieces(target, failingAfter(5 * SafeFileWriter::bufferLimit / 4)))
        << "fails after the flush began";
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(dir.entryCount(), 1u);
    ASSERT_TRUE(writeInPieces(target, {}));
    EXPECT_EQ(TempDirectory::read(target), text);
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeFileWriterTest, PiecesMadeInPlaceAndPiecesHandedOverMakeOneFile) {
    TempDirectory dir;
    const std::string target = dir.write("propflow.txt", "old");
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    std::string expected;
    // Pieces of every size up to a few hundred bytes, so that both kinds meet the end of
    // the buffer at every offset; the room asked for is more than a piece takes.
    for (std::size_t i = 0; expected.size() < 3 * SafeFileWriter::bufferLimit; ++i) {
        // Every 300th piece is empty, beginning with the first. For i = 301 the piece is one
        // letter, 'A' + 15 = 'P', and goes through room because i is odd.
        const std::string piece(i % 300, static_cast<char>('A' + i % 26));
        if (i % 2 == 0) {
            ASSERT_TRUE(writer.write(piece));
        } else {
            // Room and added belong together: room gives a place inside the buffer, and the text
            // made there counts only once added is told where it ends.
            char* room = writer.room(piece.size() + 64);
            ASSERT_NE(room, nullptr);
            std::memset(room, '#', piece.size() + 64);  // what is not taken never shows
            // std::copy returns the place after the last character. Added takes that end, not a
            // length, so the 64 bytes beyond it are dropped.
            writer.added(std::copy(piece.begin(), piece.end(), room));
        }
        expected += piece;
    }
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(TempDirectory::read(target), expected);
}

TEST(SafeFileWriterTest, NoRoomIsGivenAfterAFailureOrBeyondTheBuffer) {
    TempDirectory dir;
    // The sink refuses its first byte, so this writer works only as long as the text stays in the
    // buffer.
    SafeFileWriter failing(dir / "f.txt", failingAfter(0));
    ASSERT_TRUE(failing.open());
    char* room = failing.room(SafeFileWriter::bufferLimit - 1);
    ASSERT_NE(room, nullptr) << "the first room is in the buffer";
    // Takes bufferLimit - 2 bytes, which leaves 2. The 100 asked for next do not fit, so the
    // buffer has to go to the sink first, and that fails.
    failing.added(room + SafeFileWriter::bufferLimit - 2);
    EXPECT_EQ(failing.room(100), nullptr) << "handing the full buffer over fails";
    EXPECT_FALSE(failing.write("x"));
    // The writer still exists here, so it was the failure and not the destructor that removed the
    // temporary file.
    EXPECT_EQ(dir.entryCount(), 0u);

    SafeFileWriter writer(dir / "g.txt");
    EXPECT_EQ(writer.room(1), nullptr) << "not open";
    ASSERT_TRUE(writer.open());
    // One byte less was granted to the first writer, so bufferLimit - 1 is the largest room there
    // is.
    EXPECT_EQ(writer.room(SafeFileWriter::bufferLimit), nullptr);
    EXPECT_FALSE(writer.commit()) << "a piece too large for the buffer fails the file";
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeFileWriterTest, AFailureMakesEveryLaterWriteAndTheCommitFail) {
    TempDirectory dir;
    SafeFileWriter writer(dir / "f.txt", failingAfter(0));
    ASSERT_TRUE(writer.open());
    // The text is larger than the buffer, so the sink is reached during this call. A short text
    // would only have joined the buffer, and the failure would have shown later.
    EXPECT_FALSE(writer.write(bigText()));
    EXPECT_EQ(dir.entryCount(), 0u) << "the temporary file goes with the failure";
    // This would fit into the buffer, but the earlier failure is remembered.
    EXPECT_FALSE(writer.write("x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeFileWriterTest, AStartedFlushEndsInTheCommitOrWithTheWriter) {
    TempDirectory dir;
    const std::string target = dir.write("propflow.txt", "old");
    const std::string text = bigText();
    {
        // This writer goes out of scope with its flush started and no commit. It must give the
        // flush up and remove its file.
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        // A hundred bytes do not fill the buffer, so nothing but startFlush sends them on.
        ASSERT_TRUE(writer.write(text.substr(0, 100)));
        ASSERT_TRUE(writer.startFlush());
        EXPECT_EQ(TempDirectory::read(target), "old") << "nothing is in place before the commit";
    }
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(dir.entryCount(), 1u) << "the temporary file goes with the writer";

    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write(text));
    ASSERT_TRUE(writer.startFlush());
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(TempDirectory::read(target), text);
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeFileWriterTest, NothingCanBeAddedOnceTheFlushHasStarted) {
    TempDirectory dir;
    const std::string target = dir.write("propflow.txt", "old");
    const std::string big = bigText();
    // A piece that would only join the buffer, one larger than it, and room to make one.
    const struct {
        const char* what;
        // Answers whether the writer accepted the addition.
        std::function<bool(SafeFileWriter&)> addLate;
    } cases[] = {
        {"a small piece", [](SafeFileWriter& writer) { return writer.write("x"); }},
        {"a piece larger than the buffer",
         [&](SafeFileWriter& writer) { return writer.write(big); }},
        {"room", [](SafeFileWriter& writer) { return writer.room(1) != nullptr; }},
    };
    for (const auto& late : cases) {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("new"));
        // From here on only commit may follow. A refused addition is remembered as a failure, so a
        // caller who ignored the refusal cannot put a file in place that lacks the late piece.
        ASSERT_TRUE(writer.startFlush());
        EXPECT_FALSE(late.addLate(writer)) << late.what;
        EXPECT_FALSE(writer.commit()) << late.what << ": what was refused fails the file";
        EXPECT_EQ(TempDirectory::read(target), "old") << late.what;
        EXPECT_EQ(dir.entryCount(), 1u) << late.what;
    }
}

TEST(SafeFileWriterTest, RefusesAReadOnlyTargetAndLeavesIt) {
    TempDirectory dir;
    // Replacing a file by renaming needs write permission for the directory only, so the system
    // alone would let this target be replaced. The writer has to look at the target's own mode.
    std::string target = dir.write("zodID.txt", "old", 0444);
    EXPECT_FALSE(writeWhole(target, "new"));
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(TempDirectory::mode(target), 0444);
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeFileWriterTest, FailsWithoutATargetDirectoryOrOnADirectory) {
    TempDirectory dir;
    // The missing directory is not created for the caller.
    EXPECT_FALSE(writeWhole(dir / "missing/propflow.txt", "x"));
    EXPECT_FALSE(writeWhole(dir.path(), "x"));
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeFileWriterTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDirectory dir;
    std::string shared = dir.write("shared/propflow.txt", "old", 0640);
    ASSERT_EQ(::symlink(shared.c_str(), (dir / "propflow.txt").c_str()), 0);
    // A rename onto the link's own path would put a plain file in the link's place. The writer has
    // to find the file behind the link, replace that one, and take the permissions from it.
    ASSERT_TRUE(writeWhole(dir.path() + "\\propflow.txt", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "propflow.txt"));
    EXPECT_EQ(TempDirectory::read(shared), "new");
    EXPECT_EQ(TempDirectory::mode(shared), 0640);
}

// Links at the end of the target's path, relative or absolute, are followed to the file
// they name, which is created when it is missing; every link stays a link.
TEST(SafeFileWriterTest, WritesThroughADanglingLinkCreatingTheFileItNames) {
    // A relative link is read from the directory it stands in. In the chain, propflow.txt leads to
    // link2, that one through shared/../shared to link3, and link3 names end.txt beside itself,
    // which makes shared/end.txt.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string written;                                     // the file that gets the text
    } cases[] = {
        {"relative", {{"propflow.txt", "shared/propflow.txt"}}, "shared/propflow.txt"},
        {"absolute", {{"propflow.txt", "@/shared/new.txt"}}, "shared/new.txt"},
        {"chain",
         {{"propflow.txt", "link2"},
          {"link2", "shared/../shared/link3"},
          {"shared/link3", "end.txt"}},
         "shared/end.txt"},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        // Makes the directory shared, which the links lead into and the writer would not create.
        // The file counts as one entry there.
        dir.write("shared/other.txt", "");
        for (const auto& [link, names] : c.links) {
            // A leading @ stands for the temporary directory, whose path is not known where the
            // table is written.
            std::string text = names[0] == '@' ? dir.path() + names.substr(1) : names;
            ASSERT_EQ(::symlink(text.c_str(), (dir / link).c_str()), 0) << c.name;
        }
        ASSERT_TRUE(writeWhole(dir.path() + "\\propflow.txt", "new")) << c.name;
        EXPECT_EQ(TempDirectory::read(dir / c.written), "new") << c.name;
        for (const auto& [link, names] : c.links) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << c.name << ": " << link;
        }
        // The directory holds other.txt and the new file, which makes 2. In the chain link3 stands
        // there as well, which makes 3.
        EXPECT_EQ(dir.entryCount("shared"), c.links.size() == 3 ? 3u : 2u) << c.name;
    }
}

TEST(SafeFileWriterTest, RefusesALoopOfLinksAndSaysSo) {
    // A link to itself, a ring of three links, and a link whose path leads through a directory
    // link that names itself. The last one loops in the middle of the path and not at its end.
    for (const std::vector<std::pair<std::string, std::string>>& links :
         {std::vector<std::pair<std::string, std::string>>{{"zodID.txt", "zodID.txt"}},
          {{"zodID.txt", "a"}, {"a", "b"}, {"b", "zodID.txt"}},
          {{"zodID.txt", "loop/zodID.txt"}, {"loop", "loop"}}}) {
        TempDirectory dir;
        for (const auto& [link, names] : links) {
            ASSERT_EQ(::symlink(names.c_str(), (dir / link).c_str()), 0);
        }
        SafeFileWriter writer(dir / "zodID.txt");
        EXPECT_FALSE(writer.open());
        EXPECT_FALSE(writer.write("x"));
        EXPECT_FALSE(writer.commit());
        // The message starts with the full path of the target, so the directory is joined to the
        // file name and the reason in one string.
        EXPECT_EQ(writer.error(), dir / "zodID.txt: the symbolic links form a loop");
        // Only the links themselves are there: 1, 3 and 2 entries in turn.
        EXPECT_EQ(dir.entryCount(), links.size()) << "nothing is created";
    }
}

// The target is replaced by a new file: a second hard link to it still names the old one.
TEST(SafeFileWriterTest, ASecondHardLinkKeepsTheOldContent) {
    TempDirectory dir;
    std::string target = dir.write("propflow.txt", "old");
    ASSERT_EQ(::link(target.c_str(), (dir / "backup.txt").c_str()), 0);
    ASSERT_TRUE(writeWhole(target, "new"));
    EXPECT_EQ(TempDirectory::read(target), "new");
    EXPECT_EQ(TempDirectory::read(dir / "backup.txt"), "old");
}

TEST(SafeFileWriterTest, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file away";
    TempDirectory dir;
    std::string target = dir.write("propflow.txt", "old", 02664);
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
    // A change of owner can clear the set-group-ID bit, so the mode is set again after chown.
    ASSERT_EQ(::chmod(target.c_str(), 02664), 0);
    ASSERT_TRUE(writeWhole(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    // The mask drops the file type from the mode and keeps the permissions together with the
    // set-ID bits.
    EXPECT_EQ(info.st_mode & 07777, 02664u) << "the set-group-ID bit survives the owner change";
}

// A child process that has opened a writer on `target` and written part of a large file,
// then waits to be killed. It is killed when the object goes at the latest, and when the
// test process dies.
class SaveInChild {
  public:
    // Returns only when the child has reported or died, so a test that sees started() knows that
    // the temporary file exists.
    explicit SaveInChild(const std::string& target) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            // This writer is never destroyed: the loop below does not end, and SIGKILL runs no
            // destructors. That is why its temporary file stays behind.
            SafeFileWriter writer(target);
            // The text is larger than the buffer, so part of it has left the buffer when the child
            // reports.
            char writing = writer.open() && writer.write(bigText()) ? '1' : '0';
            (void)::write(ready[1], &writing, 1);
            // pause returns after a handled signal, so it is called again.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        // The child sends '1' if its writes succeeded. If it dies first, the read meets the end of
        // the pipe, because the parent has closed its own writing end, and started_ stays false.
        // It also stays false when fork failed.
        char writing = '0';
        started_ = pid_ > 0 && ::read(ready[0], &writing, 1) == 1 && writing == '1';
        ::close(ready[0]);
    }
    // A copy would kill and wait for the same child a second time.
    SaveInChild(const SaveInChild&) = delete;
    SaveInChild& operator=(const SaveInChild&) = delete;
    ~SaveInChild() { kill(); }

    bool started() const { return started_; }
    void kill() {
        // Makes a second call harmless, such as the destructor's after an explicit kill. It also
        // keeps -1 from reaching the system call, where it would mean every process that may be
        // signalled.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The child has been waited for, so its number may be given to another process and must
        // not be used again.
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    bool started_ = false;
};

// Includes names that begin with a dot, as the temporary files do. A set makes the comparison
// independent of the order in which the directory lists them.
std::set<std::string> namesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(SafeFileWriterTest, ACompleteSaveRemovesWhatKilledSavesLeftButNotARunningOnes) {
    TempDirectory dir;
    std::string target = dir.write("tqxsetup/propflow.txt", "old");
    dir.write("tqxsetup/.zodID.txt.Ab12Cd", "another target's");
    dir.write("tqxsetup/.propflow.txt.bak", "not a temporary file");
    // Started together, so that none of them cleans up after another.
    std::vector<std::unique_ptr<SaveInChild>> saves;
    for (int i = 0; i < 6; ++i) {
        saves.push_back(std::make_unique<SaveInChild>(target));
        ASSERT_TRUE(saves.back()->started());
    }
    // The last of the six stays alive while the other five are killed.
    SaveInChild& running = *saves.back();
    for (int i = 0; i < 5; ++i) saves[i]->kill();
    // The target and the two files beside it make 3, and each of the six children has one
    // temporary file, the running one included.
    ASSERT_EQ(dir.entryCount("tqxsetup"), 3u + 6u) << "each killed save left its file";
    // Taken before the next save, so a temporary file which that save left behind would have a
    // name that is missing here.
    const std::set<std::string> withRunning = namesIn(dir / "tqxsetup");

    ASSERT_TRUE(writeWhole(target, "new"));
    EXPECT_EQ(TempDirectory::read(target), "new");
    std::set<std::string> left = namesIn(dir / "tqxsetup");
    // The target, the two files that are none of its temporary files, and the file of the child
    // still running.
    EXPECT_EQ(left.size(), 4u);
    EXPECT_TRUE(left.count(".zodID.txt.Ab12Cd") && left.count(".propflow.txt.bak"));
    for (const std::string& name : left) {
        EXPECT_TRUE(withRunning.count(name)) << name << " is none of the files before";
    }

    // With its process gone this file counts as left behind, and the next complete save removes
    // it.
    running.kill();
    ASSERT_TRUE(writeWhole(target, "newer"));
    EXPECT_EQ(namesIn(dir / "tqxsetup"),
              (std::set<std::string>{"propflow.txt", ".zodID.txt.Ab12Cd", ".propflow.txt.bak"}));
}

TEST(SafeFileWriterTest, AWriterOfTheSameProcessStillWritingKeepsItsFile) {
    TempDirectory dir;
    std::string target = dir / "zodID.txt";
    // Both writers belong to one process, so a running process alone does not tell whose file is
    // whose. Each has its own temporary file, and the clean-up of the second must spare that of
    // the first.
    SafeFileWriter first(target);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(first.write("first"));
    ASSERT_TRUE(writeWhole(target, "second"));
    ASSERT_TRUE(first.commit());
    // The last commit decides: "second" was in place for a while and has been replaced.
    EXPECT_EQ(TempDirectory::read(target), "first");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeFileWriterTest, AWriterGoneWithoutCommitLeavesTheTarget) {
    TempDirectory dir;
    std::string target = dir.write("propflow.txt", "old");
    {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        // Larger than the buffer, so text has already left it when the writer goes without a
        // commit.
        ASSERT_TRUE(writer.write(bigText()));
    }
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(dir.entryCount(), 1u);
}

}  // namespace
