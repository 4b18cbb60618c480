// The settings store of a browser: the same keys and values as on the other
// platforms, kept as one registry-export text (backends/regfile) in the
// page's storage, so that a person can export it as a .reg file and paste
// the values of one in.
//
//   web::WebStore store(page);
//   auto key = store.OpenKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", true);
//   key->WriteInteger("Member", 20);
//   std::string reg = store.Export();
//
// Every read looks at the page's storage again, so another tab's change is
// seen; the text is parsed again only when it changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backends/web/Page.h"
#include "platform/Registry.h"

namespace web {

class WebStore final : public platform::Registry {
 public:
  explicit WebStore(Page& page);
  ~WebStore() override;

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override;

  // The store as a registry-export text (just the header line when empty).
  std::string Export();
  // Stores the dword and string values under HKEY_CURRENT_USER of pasted
  // registry-export text; the number stored, -1 when the page refused the
  // write (then nothing changed).
  int Import(std::string_view text);

 private:
  class Values;
  std::shared_ptr<Values> values_;
};

}  // namespace web
