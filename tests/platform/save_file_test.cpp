// Where the save's bytes go, called in this process: regular files through
// a new file and a rename, everything else in place.
#include <cstddef>
#include <cstdio>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/save_file.h"
#include "support/files.h"

namespace {

// Drives look_at_path, open_save_stream and finish_save_stream against devices, a pipe and regular
// files, then checks what is left on disk. save_to runs the three in the order they depend on: the
// facts about the path go into the opening, and the finish is told whether the write went through.
// Record must stay below a pipe's capacity, since one test writes all of it before anything reads.
const Bytes Record = random_bytes(4000, 17);

// Opens, writes the record, finishes; the result of the whole.
bool save_to(const std::string& path, bool& opened)
{
    std::FILE* out = nullptr;
    FileFacts facts;
    look_at_path(path.c_str(), facts);
    open_save_stream(path.c_str(), facts, out);
    opened = out != nullptr;
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(Record.data(), 1, Record.size(), out) == Record.size();
    // Reached for each opened stream, even after a short write. stdio may still hold the bytes in
    // its buffer, so a full device can first report its error here.
    return finish_save_stream(out, written);
}

std::size_t entries_in(const std::string& folder)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace

TEST(SaveFile, DevicesAndLinksToThemAreWrittenInPlace)
{
    TempDir dir;
    const std::string null_link = dir.path("null.s01");
    ASSERT_EQ(symlink("/dev/null", null_link.c_str()), 0);
    struct Case { const char* name; std::string path; bool ok; } cases[] = {
        {"/dev/null", "/dev/null", true},
        {"a link to /dev/null", null_link, true},
        {"/dev/full", "/dev/full", false},
    };
    for (const Case& c : cases) {
        bool opened = false;
        EXPECT_EQ(save_to(c.path, opened), c.ok) << c.name;
        // /dev/full opens without complaint and refuses the bytes, so its false result must come
        // from writing.
        EXPECT_TRUE(opened) << c.name;
        struct stat info {};
        EXPECT_EQ(stat(c.path.c_str(), &info), 0) << c.name << ": removed";
        // stat follows the link, so a link replaced by a regular file would fail here.
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << c.name;
    }
    EXPECT_EQ(entries_in(dir.root), 1u) << "a new file was left beside the link";
}

TEST(SaveFile, StandardOutputOntoAPipeIsWrittenInPlace)
{
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    // Text still buffered for the real output would otherwise go into the pipe with the record.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(pipe_ends[1], STDOUT_FILENO);
    bool opened = false;
    const bool ok = save_to("/dev/stdout", opened);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The test's last write end must go, or the read loop below would wait for more instead of
    // meeting the end.
    close(pipe_ends[1]);
    // One byte of room beyond the record lets surplus output show up as a size of 4001.
    Bytes received(Record.size() + 1);
    std::size_t got = 0;
    ssize_t part;
    while ((part = read(pipe_ends[0], received.data() + got, received.size() - got)) > 0) got += part;
    close(pipe_ends[0]);
    received.resize(got);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, Record);
}

TEST(SaveFile, ARegularFileIsReplacedByANewOne)
{
    TempDir dir;
    const std::string path = dir.path("game.s01");
    write_file(path, Bytes(10, 1));
    struct stat before {};
    stat(path.c_str(), &before);
    bool opened = false;
    EXPECT_TRUE(save_to(path, opened));
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(read_file(path), Record);
    EXPECT_EQ(entries_in(dir.root), 1u);
}

TEST(SaveFile, AFailedWriteRemovesTheNewFileAndKeepsTheOld)
{
    TempDir dir;
    const std::string path = dir.path("game.s01");
    const Bytes old_save(10, 1);
    write_file(path, old_save);
    std::FILE* out = nullptr;
    FileFacts facts;
    look_at_path(path.c_str(), facts);
    open_save_stream(path.c_str(), facts, out);
    ASSERT_NE(out, nullptr);
    std::fwrite(Record.data(), 1, Record.size(), out);
    // The bytes went out as usual; passing false alone plays the failed write.
    EXPECT_FALSE(finish_save_stream(out, false));
    EXPECT_EQ(read_file(path), old_save);
    EXPECT_EQ(entries_in(dir.root), 1u);
}
