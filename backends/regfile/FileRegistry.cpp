#include "backends/regfile/FileRegistry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include "backends/regfile/RegDocument.h"

namespace platform {
namespace regfile {
namespace {

namespace fs = std::filesystem;

// A settings store is a few hundred bytes; anything far larger is not one,
// and is refused rather than read into memory.
constexpr off_t kMaxStoreBytes = off_t{64} << 20;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr std::string_view kLockSuffix = ".lock";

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

// The store's bytes; a missing file reads as empty. Nullopt with error set
// when it exists but cannot be read as a regular file.
std::optional<FileText> ReadStoreFile(const fs::path& file, std::string& error) {
  FileText out;
  // O_NONBLOCK so that a FIFO in the store's place cannot hang the reader.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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
    error = "Cannot read " + file.string() + ": " + ErrnoText(EFBIG);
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
      error = "Cannot read " + file.string() + ": " + ErrnoText(EFBIG);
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
bool FitsOnALine(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace

class Store {
 public:
  explicit Store(fs::path file) : file_(std::move(file)) {}

  const fs::path& File() const { return file_; }
  const std::string& Error() const { return error_; }
  bool Fail(std::string text) {
    error_ = std::move(text);
    return false;
  }

  // The committed contents; nullopt (with the error set) when unreadable.
  std::optional<RegDocument> Load() {
    std::optional<FileText> text = ReadStoreFile(file_, error_);
    if (!text) return std::nullopt;
    return RegDocument::Parse(text->bytes);
  }

  std::optional<RegValue> Read(std::string_view key, std::string_view name) {
    std::optional<RegDocument> doc = Load();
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
    fs::path dir = file_.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Fail("Cannot create directory " + dir.string() + ": " + ec.message());

    // Held until `lock` closes at the end of this function.
    fs::path lockFile = file_;
    lockFile += kLockSuffix;
    Fd lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode));
    if (!lock.Valid()) return Fail("Cannot lock " + lockFile.string() + ": " + ErrnoText(errno));
    while (::flock(lock.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return Fail("Cannot lock " + lockFile.string() + ": " + ErrnoText(errno));
    }

    std::optional<FileText> current = ReadStoreFile(file_, error_);
    if (!current) return false;
    RegDocument doc = RegDocument::Parse(current->bytes);
    if (!change(doc)) return true;
    std::string text = doc.Serialize();
    if (current->exists && text == current->bytes) return true;
    return Replace(text, *current);
  }

 private:
  // Writes the text beside the store and renames it into place.
  bool Replace(std::string_view text, const FileText& current) {
    // A store that is a symbolic link (say, into a dotfiles folder) stays
    // one: the file it points at is replaced.
    fs::path target = file_;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file_, ec))) {
      fs::path resolved = fs::weakly_canonical(file_, ec);
      if (!ec) target = resolved;
    }
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";

    static std::atomic<unsigned> counter{0};
    fs::path temp;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.Valid(); ++attempt) {
      temp = dir / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++));
      fd.Assign(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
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
      (void)::fchown(fd.Get(), current.info.st_uid, current.info.st_gid);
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
  FileKey(std::shared_ptr<Store> store, std::string path) : store_(std::move(store)), path_(std::move(path)) {}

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
    return store_->Write(path_, name,
                         RegValue{.type = ValueType::Dword, .dword = static_cast<std::uint32_t>(value), .text = {}});
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    return store_->Write(path_, name, RegValue{.type = ValueType::String, .dword = 0, .text = std::string(value)});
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

std::unique_ptr<RegistryKey> FileRegistry::OpenKey(std::string_view path, bool create) {
  if (!regfile::FitsOnALine(path)) {
    store_->Fail("Key path contains a line break or NUL");
    return nullptr;
  }
  std::optional<regfile::RegDocument> doc = store_->Load();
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
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / tail;
  std::filesystem::path home;
  if (const char* env = std::getenv("HOME"); env && *env) {
    home = env;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return home / ".config" / tail;
}

}  // namespace platform
