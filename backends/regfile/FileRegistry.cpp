#include "backends/regfile/FileRegistry.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "backends/regfile/RegDocument.h"

namespace platform {
namespace regfile {
namespace {

namespace fs = std::filesystem;

// A settings store is a few hundred bytes; anything far larger is not one,
// and is neither read into memory nor written.
constexpr off_t kMaxStoreBytes = off_t{1} << 20;
constexpr std::string_view kMaxStoreText = "1 MiB";
// New folders and files are the user's alone: folders 0700 as the XDG base
// directory rules ask, the store and its lock file 0600 (both narrowed by the
// umask). A store that exists keeps its mode when it is rewritten.
constexpr mode_t kNewDirMode = 0700;
constexpr mode_t kNewFileMode = 0600;
constexpr std::string_view kLockSuffix = ".lock";
// Temporary files are ".<store name>.tmp-<writer's pid>-<number>".
constexpr std::string_view kTempInfix = ".tmp-";
// File times advance in clock ticks (whole seconds on some file systems), so
// a file changed less than this before it was read may change again without
// its times moving; such a file is read again rather than kept.
constexpr long kFineSettleNanos = 50'000'000;
constexpr long kCoarseSettleNanos = 2'000'000'000;

std::string ErrnoText(int err) { return std::generic_category().message(err); }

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

struct FileText {
  bool exists = false;
  std::string bytes;
  struct stat info {};
};

// What tells one version of a file from another without reading it.
struct FileStamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  timespec ctime{};

  explicit FileStamp(const struct stat& s)
      : dev(s.st_dev), ino(s.st_ino), size(s.st_size), mtime(s.st_mtim), ctime(s.st_ctim) {}
  bool operator==(const FileStamp& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
           ctime.tv_nsec == o.ctime.tv_nsec;
  }
};

long long Nanos(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Whether the file's last change lies far enough back that a change after
// now would move its times.
bool Settled(const struct stat& info) {
  timespec now{};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const bool coarse = info.st_mtim.tv_nsec == 0 && info.st_ctim.tv_nsec == 0;
  const long long changed = std::max(Nanos(info.st_mtim), Nanos(info.st_ctim));
  return Nanos(now) - changed >= (coarse ? kCoarseSettleNanos : kFineSettleNanos);
}

std::string TooLargeText(const fs::path& file) {
  return "Cannot read " + file.string() + ": the file is larger than " + std::string(kMaxStoreText);
}

// The store's bytes; a missing file reads as empty. Nullopt with error set
// when it exists but cannot be read as a regular file. With noFollow, a
// symbolic link in the file's place is an error.
std::optional<FileText> ReadStoreFile(const fs::path& file, bool noFollow, std::string& error) {
  FileText out;
  // O_NONBLOCK so that a FIFO in the store's place cannot hang the reader.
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
  if (out.info.st_size > kMaxStoreBytes) {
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
    if (out.bytes.size() > static_cast<std::size_t>(kMaxStoreBytes)) {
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

// Names and texts are stored on one line each.
bool FitsOnALine(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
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

// The pid in the name of one of the store's temporary files, else nullopt.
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

class Store {
 public:
  explicit Store(fs::path file) : file_(std::move(file)) {}

  const fs::path& File() const { return file_; }
  const std::string& Error() const { return error_; }
  std::uint64_t Reads() const { return reads_; }
  bool Fail(std::string text) {
    error_ = std::move(text);
    return false;
  }

  // The committed contents for reading; null (with the error set) when
  // unreadable. The parsed file is kept while its identity, size and times
  // stay the same, so a program reads it once however many values it reads.
  // Valid until the next call on this store.
  const RegDocument* Load() {
    struct stat info {};
    const bool found = ::stat(file_.c_str(), &info) == 0;
    if (!found && errno == ENOENT) {
      cache_.reset();
      empty_ = RegDocument();
      return &empty_;
    }
    if (found && cache_ && cache_->settled && cache_->stamp == FileStamp(info)) return &cache_->doc;
    cache_.reset();
    std::optional<FileText> text = ReadFile(file_, false);
    if (!text) return nullptr;
    const bool settled = text->exists && Settled(text->info);
    cache_.emplace(Cached{RegDocument::Parse(text->bytes), FileStamp(text->info), settled});
    return &cache_->doc;
  }

  std::optional<RegValue> Read(std::string_view key, std::string_view name) {
    const RegDocument* doc = Load();
    if (!doc) return std::nullopt;
    return doc->Find(key, name);
  }

  bool Write(std::string_view key, std::string_view name, const RegValue& value) {
    if (!FitsOnALine(name)) return Fail("Value name contains a line break or NUL");
    if (!FitsOnALine(value.text)) return Fail("Value text contains a line break or NUL");
    return Update([&](RegDocument& doc) {
      doc.Set(key, name, value);
      return true;
    });
  }

  // One write transaction: the change is applied to the file as it is now,
  // under the lock. The change returns false when it left the file alone.
  bool Update(const std::function<bool(RegDocument&)>& change) {
    if (!MakeFolders(FolderOf(file_))) return false;
    Fd lock;  // held until it closes at the end of this function
    if (!Lock(lock)) return false;
    std::optional<fs::path> target = WriteTarget();
    if (!target) return false;
    RemoveStaleTempFiles(*target);

    std::optional<FileText> current = ReadFile(*target, true);
    if (!current) return false;
    RegDocument doc = RegDocument::Parse(current->bytes);
    if (!change(doc)) return true;
    std::string text = doc.Serialize();
    if (current->exists && text == current->bytes) return true;
    if (current->exists && !ModeAllowsWriting(current->info)) {
      return Fail("Cannot write " + target->string() + ": the file is read-only");
    }
    if (text.size() > static_cast<std::size_t>(kMaxStoreBytes)) {
      return Fail("Cannot write " + target->string() + ": it would grow past " +
                  std::string(kMaxStoreText));
    }
    return Replace(text, *target, *current);
  }

 private:
  struct Cached {
    RegDocument doc;
    FileStamp stamp;
    bool settled = false;  // may be used again while the stamp matches
  };

  std::optional<FileText> ReadFile(const fs::path& file, bool noFollow) {
    std::optional<FileText> text = ReadStoreFile(file, noFollow, error_);
    if (text && text->exists) ++reads_;
    return text;
  }

  // Creates the folder and its missing parents, each 0700.
  bool MakeFolders(const fs::path& dir) {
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

  // Opens "<store>.lock" and waits for the exclusive lock on it. A symbolic
  // link or anything but a regular file there is refused, so that the lock
  // can never create or truncate a file elsewhere.
  bool Lock(Fd& lock) {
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

  // The file a write replaces: the store, or the file its symbolic link
  // points at (say, in a dotfiles folder), so the link stays one. A link is
  // followed only to a regular file of the link's own owner, the rule the
  // kernel's protected_symlinks applies in shared folders: a link to nothing
  // or to another user's file is not written through.
  std::optional<fs::path> WriteTarget() {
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
  void RemoveStaleTempFiles(const fs::path& target) {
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
      if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(info.st_mode)) {
        (void)::unlinkat(dirFd, name.c_str(), 0);
      }
    }
    ::closedir(listing);
  }

  // Writes the text beside the target and renames it into place.
  bool Replace(std::string_view text, const fs::path& target, const FileText& current) {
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
      // Keep the store's permissions and owner (the owner matters when an
      // administrator edits a user's settings). Failing to is not fatal.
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

  fs::path file_;
  std::string error_;
  std::optional<Cached> cache_;
  RegDocument empty_;
  std::uint64_t reads_ = 0;
};

namespace {

std::string FullKeyName(std::string_view path) {
  std::string out(kRootName);
  if (!path.empty() && path.front() != '\\') out += '\\';
  out += path;
  return out;
}

class FileKey final : public RegistryKey {
 public:
  FileKey(std::shared_ptr<Store> store, std::string path)
      : store_(std::move(store)), path_(std::move(path)) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    std::optional<RegValue> v = store_->Read(path_, name);
    if (!v || v->type != ValueType::Dword) return std::nullopt;
    return static_cast<std::int32_t>(v->dword);
  }

  std::optional<std::string> ReadString(std::string_view name) override {
    std::optional<RegValue> v = store_->Read(path_, name);
    if (!v || v->type != ValueType::String) return std::nullopt;
    return std::move(v->text);
  }

  bool WriteInteger(std::string_view name, std::int32_t value) override {
    return store_->Write(
        path_, name,
        RegValue{.type = ValueType::Dword, .dword = static_cast<std::uint32_t>(value), .text = {}});
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    return store_->Write(
        path_, name, RegValue{.type = ValueType::String, .dword = 0, .text = std::string(value)});
  }

 private:
  std::shared_ptr<Store> store_;
  std::string path_;
};

}  // namespace
}  // namespace regfile

FileRegistry::FileRegistry(std::filesystem::path storeFile)
    : store_(std::make_shared<regfile::Store>(std::move(storeFile))) {}

FileRegistry::~FileRegistry() = default;

const std::filesystem::path& FileRegistry::StoreFile() const { return store_->File(); }

std::string FileRegistry::LastError() const { return store_->Error(); }

std::uint64_t FileRegistry::StoreReads() const { return store_->Reads(); }

std::unique_ptr<RegistryKey> FileRegistry::OpenKey(std::string_view path, bool create) {
  if (!regfile::FitsOnALine(path)) {
    store_->Fail("Key path contains a line break or NUL");
    return nullptr;
  }
  const regfile::RegDocument* doc = store_->Load();
  if (!doc) return nullptr;
  if (!doc->HasKey(path)) {
    if (!create) {
      store_->Fail("Key " + regfile::FullKeyName(path) + " does not exist");
      return nullptr;
    }
    bool created = store_->Update([&](regfile::RegDocument& d) { return d.AddKey(path); });
    if (!created) return nullptr;
  }
  return std::make_unique<regfile::FileKey>(store_, std::string(path));
}

bool FileRegistry::CreateKey(std::string_view path) { return OpenKey(path, true) != nullptr; }

std::filesystem::path DefaultRegistryPath() {
  const std::filesystem::path tail = std::filesystem::path("varnholt") / "registry.reg";
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / tail;
  std::filesystem::path home;
  if (const char* env = std::getenv("HOME"); env && *env) {
    home = env;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return home / ".config" / tail;
}

}  // namespace platform
