// Writing a file whole or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "platform/sha256.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A missing file gives an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts directory entries, used to show that no temporary file was left behind.
std::size_t Entries(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Runs `body` in a child process; its exit code.
template <class Body>
int InChild(Body body) {
  // The child leaves through _exit with body's result, skipping the test framework's exit handling
  // in the forked copy.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A normal exit gives its code. A signal gives 100 plus its number, so a child killed by signal
  // 9 reports 109, and any other end gives 100.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

class WriteWhole : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the process id so that concurrent test processes do not share it.
    // It is removed first to clear leftovers.
    dir_ = fs::path(testing::TempDir()) / ("zorvath_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(WriteWhole, ReplacesTheFileKeepingItsPermissionsAndLinks) {
  const fs::path file = dir_ / "a.txt";
  ASSERT_TRUE(platform::WriteFileWhole(file.string(), "first"));
  EXPECT_EQ(Read(file), "first");
  ::chmod(file.c_str(), 0640);
  // The rewrite must keep mode 0640.
  ASSERT_TRUE(platform::WriteFileWhole(file.string(), "second"));
  EXPECT_EQ(Read(file), "second");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // A link stays a link; the file it names is replaced.
  const fs::path link = dir_ / "link.txt";
  fs::create_symlink(file, link);
  ASSERT_TRUE(platform::WriteFileWhole(link.string(), "third"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(file), "third");
  EXPECT_EQ(Entries(dir_), 2u);  // no temporary file left
}

TEST_F(WriteWhole, FailuresLeaveNothingAndSayWhy) {
  // Each case pairs a path with the errno expected and the message WriteErrorText gives for it.
  struct Case {
    fs::path path;
    int error;
    const char* text;
  } const cases[] = {
      {dir_ / "no-such-folder" / "a.txt", ENOENT, "文件夹不存在"},
      {dir_, EISDIR, "同名的是文件夹"},
  };
  for (const Case& c : cases) {
    int error = 0;
    EXPECT_FALSE(platform::WriteFileWhole(c.path.string(), "x", &error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    EXPECT_EQ(platform::WriteErrorText(error), c.text);
  }
  // The second case targets dir_ itself, so an empty folder shows that neither attempt created
  // anything.
  EXPECT_EQ(Entries(dir_), 0u);
}

// A pipe (or a device) of that name is written into, never replaced by a
// file.
TEST_F(WriteWhole, PipeIsWrittenIntoNotReplaced) {
  const fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t reader = ::fork();
  // The reader's open blocks until a writer opens the pipe. Its exit code reports whether the
  // exact text arrived.
  if (reader == 0) {
    std::ifstream in(fifo, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::_exit(got == "through the pipe" ? 0 : 1);
  }
  EXPECT_TRUE(platform::WriteFileWhole(fifo.string(), "through the pipe"));
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The name is still a pipe and the only entry, so no file replaced it.
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(Entries(dir_), 1u);
}

// Under a file-size limit the write fails (it does not end the process) and
// the earlier file stays whole.
TEST_F(WriteWhole, FileSizeLimitKeepsTheEarlierFile) {
  const fs::path file = dir_ / "keep.pdf";
  const std::string good(42 * 1024, 'g');
  ASSERT_TRUE(platform::WriteFileWhole(file.string(), good));
  const int rc = InChild([&] {
    // Soft and hard limits are both 8 KiB, set in the child only. Its return codes 2, 3 and 4 tell
    // which step failed.
    const rlimit limit{8 * 1024, 8 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    int error = 0;
    const bool written = platform::WriteFileWhole(file.string(), std::string(42 * 1024, 'n'), &error);
    if (written) return 3;
    return error == EFBIG ? 0 : 4;
  });
  // 0 means the write failed with EFBIG. A signal death would show as 100 plus the signal number.
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(Read(file), good);
  EXPECT_EQ(Entries(dir_), 1u);
  // std::signal returns the previous disposition, so this checks the parent's state after its own
  // calls.
  EXPECT_EQ(std::signal(SIGXFSZ, SIG_DFL), SIG_DFL);  // the signal's handling is put back
}

// Two writers at once each leave a whole file: the last one's.
TEST_F(WriteWhole, ConcurrentWritersLeaveAWholeFile) {
  const fs::path file = dir_ / "shared.txt";
  // Different sizes and bytes, so a mixed or cut-short file matches neither.
  const std::string a(300 * 1024, 'a'), b(200 * 1024, 'b');
  const pid_t first = ::fork();
  if (first == 0) {
    for (int i = 0; i < 20; ++i)
      if (!platform::WriteFileWhole(file.string(), a)) ::_exit(1);
    ::_exit(0);
  }
  bool ok = true;
  for (int i = 0; i < 20; ++i) {
    // ok is computed after the write so that every iteration still writes.
    ok = platform::WriteFileWhole(file.string(), b) && ok;
    const std::string now = Read(file);
    EXPECT_TRUE(now == a || now == b) << now.size();
  }
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string last = Read(file);
  EXPECT_TRUE(last == a || last == b);
  EXPECT_EQ(Entries(dir_), 1u);
}

TEST(FileNames, ExtensionAddedOnce) {
  const struct {
    const char* name;
    const char* ext;
    const char* result;
  } cases[] = {
      {"金钱卦", ".txt", "金钱卦.txt"},
      {"reading.txt", ".txt", "reading.txt"},
      {"READING.TXT", ".txt", "READING.TXT"},
      {"notes.log", ".txt", "notes.log.txt"},
      {"txt", ".txt", "txt.txt"},
      {".txt", ".txt", ".txt.txt"},
      {"report", ".pdf", "report.pdf"},
  };
  // The existing extension is matched without regard to case. A name equal to the bare "txt", or
  // to ".txt" alone, still gets the extension.
  for (const auto& c : cases) EXPECT_EQ(platform::WithExtension(c.name, c.ext), c.result) << c.name;
}

// The standard's test messages, and a message added in pieces that do not
// fall on block boundaries.
TEST(Sha256, KnownDigests) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Sha256Hex(c.message), c.digest) << c.message.size();

  std::string message;
  // 1000 bytes of i * 7 converted to char.
  for (int i = 0; i < 1000; ++i) message += static_cast<char>(i * 7);
  // Piece sizes fall at, just under and just over the 64-byte block. 55 is the longest tail whose
  // padding and length still fit one block.
  for (std::size_t piece : {1u, 55u, 63u, 64u, 65u, 200u}) {
    platform::Sha256 h;
    for (std::size_t at = 0; at < message.size(); at += piece) h.Update(std::string_view(message).substr(at, piece));
    std::string hex;
    // Turns the digest bytes into lower-case hex, high nibble first, to compare with the one-shot
    // result.
    for (std::uint8_t b : h.Finish()) {
      static const char* const kDigits = "0123456789abcdef";
      hex += kDigits[b >> 4];
      hex += kDigits[b & 15];
    }
    EXPECT_EQ(hex, platform::Sha256Hex(message)) << piece;
  }
}

}  // namespace
