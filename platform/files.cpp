#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The permissions the file gets: those of the file it replaces, else what
// the process's umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The name to replace: the file a symbolic link points to, so that the link
// stays a link.
std::string Target(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // a dangling link is replaced by the file
  std::string target(real);
  std::free(real);
  return target;
}

// A file-size limit ends the process with SIGXFSZ at the first write past
// it; ignored for the time of the write, the write fails with EFBIG, which
// the caller reports.
class IgnoredFileSizeSignal {
 public:
  IgnoredFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    set_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~IgnoredFileSizeSignal() {
    if (set_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  IgnoredFileSizeSignal(const IgnoredFileSizeSignal&) = delete;
  IgnoredFileSizeSignal& operator=(const IgnoredFileSizeSignal&) = delete;

 private:
  struct sigaction previous_ {};
  bool set_ = false;
};

}  // namespace

bool WriteFileWhole(const std::string& path, std::string_view content, int* error) {
  int dummy = 0;
  int& err = error ? *error : dummy;
  err = 0;
  if (path.empty()) {
    err = ENOENT;
    return false;
  }
  const std::string target = Target(path);
  const IgnoredFileSizeSignal quiet;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      err = EISDIR;
      return false;
    }
    // A device or a pipe (/dev/stdout, a FIFO) is no file to replace: the
    // bytes go into it as they are, every write checked.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      err = errno;
      return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) err = errno;
    if (::close(fd) != 0 && ok) {
      err = errno;
      ok = false;
    }
    return ok;
  }
  std::vector<char> temp(target.begin(), target.end());
  for (char c : std::string_view(".XXXXXX")) temp.push_back(c);
  temp.push_back('\0');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    err = errno;
    return false;
  }
  bool ok = WriteAll(fd, content) && ::fchmod(fd, ModeFor(target)) == 0 && ::fsync(fd) == 0;
  if (!ok) err = errno;
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (ok && std::rename(temp.data(), target.c_str()) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.data());
    if (err == 0) err = EIO;
  }
  return ok;
}

std::string WriteErrorText(int error) {
  switch (error) {
    case 0: return "";
    case ENOENT: case ENOTDIR: return "文件夹不存在";
    case EACCES: case EPERM: return "没有写入权限";
    case EROFS: return "文件系统只读";
    case ENOSPC: case EDQUOT: return "磁盘已满";
    case EFBIG: return "文件超出大小限制";
    case EISDIR: return "同名的是文件夹";
    case ENAMETOOLONG: return "文件名太长";
    default: return "写入出错";
  }
}

std::string WithExtension(const std::string& name, std::string_view extension) {
  if (name.size() > extension.size()) {
    bool same = true;
    const std::size_t at = name.size() - extension.size();
    for (std::size_t i = 0; i < extension.size() && same; ++i) {
      const unsigned char a = static_cast<unsigned char>(name[at + i]), b = static_cast<unsigned char>(extension[i]);
      same = (a < 0x80 && b < 0x80) ? std::tolower(a) == std::tolower(b) : a == b;
    }
    if (same) return name;
  }
  return name + std::string(extension);
}

bool NameTaken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace platform
