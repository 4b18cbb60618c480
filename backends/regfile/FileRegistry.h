// The settings store for systems without a registry: the keys of the current
// user kept in one text file per user, in the registry editor's export format
// (see RegDocument.h), so a person can read and edit it.
//
//   platform::FileRegistry registry(platform::DefaultRegistryPath());
//   auto key = registry.OpenKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", true);
//   if (key) key->WriteInteger("Delay", 90);
//
// Reads use the file as it was last read while it has not changed since (same
// inode, size and times, checked with one stat() per read), so a program that
// reads many values reads the file once, and still sees every later change by
// another program or an editor. A file changed in the last moments before it
// was read is read again each time, as a change in the same clock tick would
// not move its times. Every write is one rewrite of the file (SafeFile.h):
// under an exclusive lock beside the store, it re-reads the file, applies
// the one change and renames a fully written temporary file over the store.
// Concurrent writers therefore never lose each other's values, and a failed
// write leaves the old file as it was. A write that would not change the file
// does not rewrite it. Lines the store does not understand are kept as they
// are.
//
// Files: the store's folder is created on the first write, 0700; a new store
// and the lock file are 0600; a store that exists keeps its mode and owner.
// A write refuses, and changes nothing, when the store is read-only for this
// user, when the lock file or the store is a symbolic link it must not follow
// (SafeFile.h says which), and a link to one's own file stays a link. A store
// of more than 1 MiB is not a settings store: it is neither read (its keys
// cannot be opened) nor written.
//
// LastError() holds the text of the last failure: a file that cannot be read
// or written (with the system's error text), a key that does not exist, or a
// name or text that cannot be stored. Missing or mistyped values are not
// failures of the store and leave it alone.
//
// One instance (and the keys it opened) belongs to one thread; separate
// instances on the same file may be used from any threads or processes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace platform {

namespace regfile {
class Store;
}

class FileRegistry final : public Registry {
 public:
  explicit FileRegistry(std::filesystem::path storeFile);
  ~FileRegistry() override;

  std::unique_ptr<RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override;

  const std::filesystem::path& StoreFile() const;
  // How often this instance has read the store file, for reads and writes
  // together (for tests and diagnostics).
  std::uint64_t StoreReads() const;

 private:
  std::shared_ptr<regfile::Store> store_;
};

// $XDG_CONFIG_HOME/varnholt/registry.reg, else $HOME/.config/varnholt/registry.reg
// (a relative XDG_CONFIG_HOME is ignored), else, where HOME is empty or
// relative, the same under the account's home folder. Empty when there is no
// absolute home folder: a registry on the empty path reads no values and
// refuses every write.
std::filesystem::path DefaultRegistryPath();

}  // namespace platform
