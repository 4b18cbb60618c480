#include "backends/regfile/FileRegistry.h"

#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "backends/regfile/DocumentKey.h"
#include "backends/regfile/RegDocument.h"
#include "backends/regfile/SafeFile.h"

namespace platform {
namespace regfile {
namespace {

namespace fs = std::filesystem;

// File times advance in clock ticks (whole seconds on some file systems), so
// a file changed less than this before it was read may change again without
// its times moving; such a file is read again rather than kept.
constexpr long kFineSettleNanos = 50'000'000;
constexpr long kCoarseSettleNanos = 2'000'000'000;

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

}  // namespace

// The registry's side of the file: the parsed document, kept while the file
// stays the same, and each change as one rewrite of the file.
class Store final : public ValueStore {
 public:
  explicit Store(fs::path file) : file_(std::move(file)) {}

  const fs::path& File() const { return file_.Path(); }
  const std::string& Error() const { return error_; }
  std::uint64_t Reads() const { return file_.Reads(); }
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
    // Without a place for the store there is nothing stored: the defaults.
    const bool found = !File().empty() && ::stat(File().c_str(), &info) == 0;
    if (File().empty() || (!found && errno == ENOENT)) {
      cache_.reset();
      empty_ = RegDocument();
      return &empty_;
    }
    if (found && cache_ && cache_->settled && cache_->stamp == FileStamp(info)) return &cache_->doc;
    cache_.reset();
    std::optional<FileBytes> text = file_.Read();
    if (!text) {
      Fail(file_.Error());
      return nullptr;
    }
    const bool settled = text->exists && Settled(text->info);
    cache_.emplace(Cached{RegDocument::Parse(text->bytes), FileStamp(text->info), settled});
    return &cache_->doc;
  }

  std::optional<RegValue> Read(std::string_view key, std::string_view name) override {
    const RegDocument* doc = Load();
    if (!doc) return std::nullopt;
    return doc->Find(key, name);
  }

  bool Write(std::string_view key, std::string_view name, const RegValue& value) override {
    if (!FitsOnALine(name)) return Fail("Value name contains a line break or NUL");
    if (!FitsOnALine(value.text)) return Fail("Value text contains a line break or NUL");
    return Update([&](RegDocument& doc) {
      doc.Set(key, name, value);
      return true;
    });
  }

  // One write transaction: the change is applied to the file as it is now,
  // under the file's lock. The change returns false when it left the
  // document alone.
  bool Update(const std::function<bool(RegDocument&)>& change) {
    if (File().empty()) {
      return Fail("There is no folder to keep the settings in: HOME is not an absolute path");
    }
    const bool done = file_.Rewrite([&](std::string_view current) -> std::optional<std::string> {
      RegDocument doc = RegDocument::Parse(current);
      if (!change(doc)) return std::nullopt;
      return doc.Serialize();
    });
    return done || Fail(file_.Error());
  }

 private:
  struct Cached {
    RegDocument doc;
    FileStamp stamp;
    bool settled = false;  // may be used again while the stamp matches
  };

  SafeFile file_;
  std::string error_;
  std::optional<Cached> cache_;
  RegDocument empty_;
};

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
  return regfile::MakeDocumentKey(store_, std::string(path));
}

bool FileRegistry::CreateKey(std::string_view path) { return OpenKey(path, true) != nullptr; }

std::filesystem::path DefaultRegistryPath() {
  const std::filesystem::path tail = std::filesystem::path("varnholt") / "registry.reg";
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / tail;
  // A relative or empty HOME would put the store in whatever folder the
  // program was started from: the account's home folder then, or none.
  std::filesystem::path home;
  if (const char* env = std::getenv("HOME");
      env && *env && std::filesystem::path(env).is_absolute()) {
    home = env;
  } else if (const passwd* pw = ::getpwuid(::getuid());
             pw && pw->pw_dir && std::filesystem::path(pw->pw_dir).is_absolute()) {
    home = pw->pw_dir;
  } else {
    return {};
  }
  return home / ".config" / tail;
}

}  // namespace platform
