#include "backends/regfile/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace platform::regfile {

namespace fs = std::filesystem;

// A file descriptor, closed when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Reset(); }
  void Assign(int fd) {
    Reset();
    fd_ = fd;
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now; the errno of a failed close, else 0.
  int Reset() {
    int err = 0;
    if (fd_ >= 0 && ::close(fd_) != 0) err = errno;
    fd_ = -1;
    return err;
  }

 private:
  int fd_;
};

namespace {

// New folders and files are the user's alone: folders 0700 as the XDG base
// directory rules ask, the file and its lock file 0600 (both narrowed by the
// umask). A file that exists keeps its mode when it is rewritten.
constexpr mode_t kNewDirMode = 0700;
constexpr mode_t kNewFileMode = 0600;
constexpr std::string_view kLockSuffix = ".lock";
// Temporary files are ".<file name>.tmp-<writer's pid>-<number>".
constexpr std::string_view kTempInfix = ".tmp-";

std::string ErrnoText(int err) { return std::generic_category().message(err); }

std::string TooLargeText(const fs::path& file) {
  return "Cannot read " + file.string() + ": the file is larger than " + std::string(kMaxFileText);
}

// The file's bytes; a missing file reads as empty. Nullopt with error set
// when it exists but cannot be read as a regular file. With noFollow, a
// symbolic link in the file's place is an error.
std::optional<FileBytes> ReadWhole(const fs::path& file, bool noFollow, std::string& error) {
  FileBytes out;
  // O_NONBLOCK so that a FIFO in the file's place cannot hang the reader.
  Fd fd(::open(file.c_str(),
               O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0)));
  if (!fd.Valid()) {
    if (errno == ENOENT) return out;
    error = "Cannot read " + file.string() + ": " + ErrnoText(errno);
    return std::nullopt;
  }
  if (::fstat(fd.Get(), &out.info) != 0) {
    error = "Cannot read " + file.string() + ": " + ErrnoText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(out.info.st_mode)) {
    error = "Cannot read " + file.string() + ": " +
            (S_ISDIR(out.info.st_mode) ? ErrnoText(EISDIR) : std::string("Not a regular file"));
    return std::nullopt;
  }
  if (out.info.st_size > kMaxFileBytes) {
    error = TooLargeText(file);
    return std::nullopt;
  }
  out.exists = true;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "Cannot read " + file.string() + ": " + ErrnoText(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    out.bytes.append(buffer, static_cast<std::size_t>(n));
    if (out.bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) {
      error = TooLargeText(file);
      return std::nullopt;
    }
  }
  return out;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool InGroup(gid_t gid) {
  if (::getegid() == gid) return true;
  int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  count = ::getgroups(count, groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

// Whether the file's mode lets this process change it, as an editor asks
// before it saves: the owner's write bit for the owner and for root (whom
// access() would let write anything), else the group's or the others' bit.
// Replacing the file by a rename would ignore its mode altogether.
bool ModeAllowsWriting(const struct stat& info) {
  const uid_t uid = ::geteuid();
  if (uid == 0 || uid == info.st_uid) return (info.st_mode & S_IWUSR) != 0;
  if (InGroup(info.st_gid)) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

// A file or folder that root made in another user's folder (an administrator
// changing a user's settings) goes to that user, who could not use it else.
// Failing to is not fatal.
void GiveToFolderOwner(int fd, const fs::path& folder) {
  if (::geteuid() != 0) return;
  struct stat own {
  }, parent{};
  if (::fstat(fd, &own) != 0 || own.st_uid != 0 || ::stat(folder.c_str(), &parent) != 0 ||
      parent.st_uid == 0) {
    return;
  }
  // A cast to void does not quiet glibc's warn_unused_result (fortified builds).
  [[maybe_unused]] const int changed = ::fchown(fd, parent.st_uid, parent.st_gid);
}

fs::path FolderOf(const fs::path& file) {
  fs::path dir = file.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

// The pid in the name of one of the file's temporary files, else nullopt.
std::optional<pid_t> TempFileWriter(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  long long pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || end != rest.data() + dash || pid <= 0 || pid > INT_MAX)
    return std::nullopt;
  for (char c : rest.substr(dash + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

SafeFile::SafeFile(fs::path file) : file_(std::move(file)) {}

bool SafeFile::Fail(std::string text) {
  error_ = std::move(text);
  return false;
}

std::optional<FileBytes> SafeFile::Read() { return ReadFile(file_, false); }

bool SafeFile::Rewrite(const Edit& edit) {
  if (!MakeFolders(FolderOf(file_))) return false;
  Fd lock;  // held until it closes at the end of this function
  if (!Lock(lock)) return false;
  std::optional<fs::path> target = WriteTarget();
  if (!target) return false;
  RemoveStaleTempFiles(*target);

  std::optional<FileBytes> current = ReadFile(*target, true);
  if (!current) return false;
  std::optional<std::string> text = edit(current->bytes);
  if (!text) return true;
  if (current->exists && *text == current->bytes) return true;
  if (current->exists && !ModeAllowsWriting(current->info)) {
    return Fail("Cannot write " + target->string() + ": the file is read-only");
  }
  if (text->size() > static_cast<std::size_t>(kMaxFileBytes)) {
    return Fail("Cannot write " + target->string() + ": it would grow past " +
                std::string(kMaxFileText));
  }
  return Replace(*text, *target, *current);
}

std::optional<FileBytes> SafeFile::ReadFile(const fs::path& file, bool noFollow) {
  std::optional<FileBytes> text = ReadWhole(file, noFollow, error_);
  if (text && text->exists) ++reads_;
  return text;
}

// Creates the folder and its missing parents, each 0700.
bool SafeFile::MakeFolders(const fs::path& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    return Fail("Cannot create directory " + dir.string() + ": " + ErrnoText(ENOTDIR));
  }
  if (errno != ENOENT)
    return Fail("Cannot create directory " + dir.string() + ": " + ErrnoText(errno));
  const fs::path parent = dir.parent_path();
  if (!parent.empty() && parent != dir && !MakeFolders(parent)) return false;
  if (::mkdir(dir.c_str(), kNewDirMode) != 0) {
    // Another writer may have made it meanwhile.
    if (errno == EEXIST && ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    return Fail("Cannot create directory " + dir.string() + ": " + ErrnoText(errno));
  }
  Fd made(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (made.Valid()) GiveToFolderOwner(made.Get(), parent.empty() ? fs::path(".") : parent);
  return true;
}

// Opens "<file>.lock" and waits for the exclusive lock on it. A symbolic
// link or anything but a regular file there is refused, so that the lock
// can never create or truncate a file elsewhere.
bool SafeFile::Lock(Fd& lock) {
  fs::path lockFile = file_;
  lockFile += kLockSuffix;
  auto failed = [&](std::string_view why) {
    return Fail("Cannot lock " + lockFile.string() + ": " + std::string(why));
  };
  lock.Assign(::open(lockFile.c_str(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                     kNewFileMode));
  if (!lock.Valid()) {
    const int err = errno;
    struct stat info {};
    if (err == ELOOP && ::lstat(lockFile.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      return failed("it is a symbolic link");
    }
    return failed(ErrnoText(err));
  }
  struct stat info {};
  if (::fstat(lock.Get(), &info) != 0) return failed(ErrnoText(errno));
  if (!S_ISREG(info.st_mode)) return failed("Not a regular file");
  GiveToFolderOwner(lock.Get(), FolderOf(lockFile));
  while (::flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return failed(ErrnoText(errno));
  }
  return true;
}

// The file a write replaces: the file itself, or the one its symbolic link
// points at (say, in a dotfiles folder), so the link stays one. A link is
// followed only to a regular file of the link's own owner, the rule the
// kernel's protected_symlinks applies in shared folders: a link to nothing
// or to another user's file is not written through.
std::optional<fs::path> SafeFile::WriteTarget() {
  struct stat linkInfo {};
  if (::lstat(file_.c_str(), &linkInfo) != 0) {
    if (errno == ENOENT) return file_;
    Fail("Cannot write " + file_.string() + ": " + ErrnoText(errno));
    return std::nullopt;
  }
  if (!S_ISLNK(linkInfo.st_mode)) return file_;
  auto refuse = [&](std::string_view why) {
    Fail("Cannot write " + file_.string() + ": " + std::string(why));
    return std::nullopt;
  };
  char* resolved = ::realpath(file_.c_str(), nullptr);
  if (!resolved) {
    const int err = errno;
    if (err == ENOENT) return refuse("it is a symbolic link to a missing file");
    return refuse(ErrnoText(err));
  }
  fs::path target(resolved);
  std::free(resolved);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return refuse(ErrnoText(errno));
  if (!S_ISREG(info.st_mode))
    return refuse("it is a symbolic link to something that is not a file");
  if (info.st_uid != linkInfo.st_uid)
    return refuse("it is a symbolic link to a file of another user");
  return target;
}

// Under the lock, the temporary files of writers that died before they
// renamed or removed them. A file whose writer still runs is left alone,
// and so is every name that is not exactly one of ours.
void SafeFile::RemoveStaleTempFiles(const fs::path& target) {
  const fs::path dir = FolderOf(target);
  const std::string prefix = "." + target.filename().string() + std::string(kTempInfix);
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    std::optional<pid_t> writer = TempFileWriter(entry->d_name, prefix);
    if (!writer || *writer == ::getpid()) continue;
    if (::kill(*writer, 0) == -1 && errno == ESRCH) stale.emplace_back(entry->d_name);
  }
  const int dirFd = ::dirfd(listing);
  for (const std::string& name : stale) {
    struct stat info {};
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      (void)::unlinkat(dirFd, name.c_str(), 0);
    }
  }
  ::closedir(listing);
}

// Writes the text beside the target and renames it into place.
bool SafeFile::Replace(std::string_view text, const fs::path& target, const FileBytes& current) {
  const fs::path dir = FolderOf(target);
  static std::atomic<unsigned> counter{0};
  fs::path temp;
  Fd fd;
  for (int attempt = 0; attempt < 100 && !fd.Valid(); ++attempt) {
    temp = dir / ("." + target.filename().string() + std::string(kTempInfix) +
                  std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fd.Assign(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (!fd.Valid() && errno != EEXIST) break;
  }
  if (!fd.Valid()) return Fail("Cannot create " + temp.string() + ": " + ErrnoText(errno));

  auto abandon = [&](int err) {
    fd.Reset();
    ::unlink(temp.c_str());
    return Fail("Cannot write " + temp.string() + ": " + ErrnoText(err));
  };
  if (current.exists) {
    // Keep the file's permissions and owner (the owner matters when an
    // administrator edits a user's file). Failing to is not fatal.
    (void)::fchmod(fd.Get(), current.info.st_mode & 07777);
    [[maybe_unused]] const int changed =
        ::fchown(fd.Get(), current.info.st_uid, current.info.st_gid);
  } else {
    GiveToFolderOwner(fd.Get(), dir);
  }
  if (!WriteAll(fd.Get(), text)) return abandon(errno);
  if (::fsync(fd.Get()) != 0) return abandon(errno);
  if (int err = fd.Reset(); err != 0) {
    ::unlink(temp.c_str());
    return Fail("Cannot write " + temp.string() + ": " + ErrnoText(err));
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail("Cannot replace " + target.string() + ": " + ErrnoText(err));
  }
  // Make the rename itself durable. The new file is in place already, so
  // a failure here is not reported as a failed write.
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.Valid()) (void)::fsync(dirFd.Get());
  return true;
}

}  // namespace platform::regfile
