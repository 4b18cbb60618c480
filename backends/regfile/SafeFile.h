// One small file read whole and replaced whole, so that neither a failed write
// nor a second writer, in this process or another, can leave it half written
// or lose a change. It knows nothing of what the file holds.
//
//   platform::regfile::SafeFile file(path);
//   bool ok = file.Rewrite([](std::string_view now) -> std::optional<std::string> {
//     if (now.ends_with("done\n")) return std::nullopt;   // leave the file alone
//     return std::string(now) + "done\n";
//   });
//   if (!ok) std::fprintf(stderr, "%s\n", file.Error().c_str());
//
// A rewrite is one transaction: it creates the file's folder if need be, takes
// an exclusive flock() on "<file>.lock" beside the file, reads the file as it
// is now, hands its bytes to the edit, writes what the edit returns to a
// temporary file in the same folder, fsyncs it, renames it over the file and
// fsyncs the folder. Concurrent writers therefore each start from the other's
// latest file, and a failed write leaves the old file as it was. An edit that
// returns nullopt, or the bytes the file already holds, writes nothing.
//
// Files: the folder is created 0700 (with any missing parents); a new file and
// the lock file are 0600 (both narrowed by the umask); a file that exists keeps
// its mode and owner. What root creates in another user's folder goes to that
// user. A rewrite refuses, and changes nothing, when the lock file is a
// symbolic link or not a regular file, when the file's mode has no write bit
// for this user (an editor's "read-only"; rename would ignore the mode), and
// when the file is a symbolic link to nothing or to something other than a
// regular file of the link's own owner. A link to one's own file (say, from a
// dotfiles folder) stays a link: the file it points at is replaced. Temporary
// files ".<name>.tmp-<pid>-<n>" of writers that died are removed by the next
// rewrite. A file of more than 1 MiB is neither read nor written.
//
// Error() holds the text of the last failure, with the system's error text.
// One instance belongs to one thread; separate instances on the same file may
// be used from any threads or processes.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::regfile {

// The largest file read or written, and its size in words for messages.
inline constexpr off_t kMaxFileBytes = off_t{1} << 20;
inline constexpr std::string_view kMaxFileText = "1 MiB";

// A file as read: its bytes and what fstat() said of it. A missing file reads
// as empty, with exists false.
struct FileBytes {
  bool exists = false;
  std::string bytes;
  struct stat info {};
};

class Fd;

class SafeFile {
 public:
  // From the bytes the file holds under the lock to the bytes to write in
  // their place; nullopt leaves the file alone.
  using Edit = std::function<std::optional<std::string>(std::string_view current)>;

  explicit SafeFile(std::filesystem::path file);

  const std::filesystem::path& Path() const { return file_; }
  const std::string& Error() const { return error_; }
  // How often a file that exists has been read, by Read and Rewrite together.
  std::uint64_t Reads() const { return reads_; }

  // The file's bytes, through a symbolic link in its place. Nullopt (with
  // Error() set) when it exists but cannot be read as a regular file of at
  // most kMaxFileBytes. Takes no lock: a reader sees the old file or the new
  // one, as a rewrite replaces it by a rename.
  std::optional<FileBytes> Read();

  // One write transaction; false (with Error() set) when it failed, and the
  // file is then as it was. True when the edit left the file alone.
  bool Rewrite(const Edit& edit);

 private:
  bool Fail(std::string text);
  std::optional<FileBytes> ReadFile(const std::filesystem::path& file, bool noFollow);
  bool MakeFolders(const std::filesystem::path& dir);
  bool Lock(Fd& lock);
  std::optional<std::filesystem::path> WriteTarget();
  void RemoveStaleTempFiles(const std::filesystem::path& target);
  bool Replace(std::string_view text, const std::filesystem::path& target,
               const FileBytes& current);

  std::filesystem::path file_;
  std::string error_;
  std::uint64_t reads_ = 0;
};

}  // namespace platform::regfile
