// The module's exported functions (SaverApi.h): the savers of one page by
// their ids, the one open settings dialog, and the page's settings store.
#include "backends/web/SaverApi.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/Catalogue.h"
#include "backends/web/Json.h"
#include "backends/web/Page.h"
#include "backends/web/SimulatedRun.h"
#include "backends/web/WebForm.h"
#include "backends/web/WebSaver.h"
#include "backends/web/WebStore.h"
#include "gfx/Checksum.h"
#include "tools/capture/Options.h"

namespace {

// Everything the page has opened. The module runs on the page's one thread.
struct Session {
  // Savers and the form are constructed with this store. As the first member it is destroyed last,
  // after all of them.
  web::WebStore store{web::BrowserPage()};
  std::map<int, std::unique_ptr<web::WebSaver>> savers;
  // Counts up from 1 and is never set back: 0 stays free to mean no such saver, and a late call
  // with a deleted saver's id cannot reach a newer one.
  int nextId = 1;
  std::unique_ptr<web::WebForm> form;
  std::map<std::string, std::string> answers;  // the last answer of each function
  // Handed to a saver when it is made; a change does not reach those already there. The settings
  // dialog takes its own language instead.
  shell::Language language = shell::Language::Japanese;
};

Session& TheSession() {
  // Made at the first exported call that needs it, not while the module loads.
  static Session session;
  return session;
}

// The pointer is borrowed and ends with web_saver_delete. Callers must handle null, since the page
// may name an id that is gone or never was.
web::WebSaver* SaverOf(int id) {
  auto& savers = TheSession().savers;
  const auto it = savers.find(id);
  return it == savers.end() ? nullptr : it->second.get();
}

// Keeps the answer alive until the same function answers again.
const char* Answer(const char* function, std::string text) {
  // The callers pass __func__, so each function has its own slot. A map does not move its elements
  // when others are added, so one function's first answer leaves the pointers of the others valid.
  std::string& kept = TheSession().answers[function];
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_catalogue_json() {
  return Answer(__func__, web::CatalogueJson());
}

EMSCRIPTEN_KEEPALIVE int web_saver_new(const char* name) {
  // A null name is looked up as the empty string, because a string_view cannot be made from a null
  // pointer.
  const web::SaverEntry* entry = web::FindSaver(name ? name : "");
  if (!entry) return 0;
  Session& s = TheSession();
  const int id = s.nextId++;
  auto saver = std::make_unique<web::WebSaver>(id, *entry, web::BrowserPage(), s.store);
  saver->SetLanguage(s.language);
  s.savers[id] = std::move(saver);
  return id;
}

EMSCRIPTEN_KEEPALIVE void web_saver_add_file(int id, const char* path, std::uint8_t* bytes,
                                             int size) {
  // The bytes are copied and freed before the id is looked at, so the page's memory is released
  // even when the saver or the path turns out to be missing.
  std::vector<std::uint8_t> copy;
  if (bytes && size > 0) copy.assign(bytes, bytes + size);
  std::free(bytes);
  if (web::WebSaver* saver = SaverOf(id); saver && path) saver->AddFile(path, std::move(copy));
}

EMSCRIPTEN_KEEPALIVE int web_saver_decode(int id) {
  web::WebSaver* saver = SaverOf(id);
  if (!saver) return -1;
  // Only 1 tells the page to call again. An unknown id gives the same -1 as a picture that failed.
  switch (saver->Decode()) {
    case web::Decoding::More:
      return 1;
    case web::Decoding::Done:
      return 0;
    case web::Decoding::Failed:
      return -1;
  }
  return -1;
}

EMSCRIPTEN_KEEPALIVE void web_set_language(int language) {
  // Any number other than 0 means English.
  TheSession().language = language == 0 ? shell::Language::Japanese : shell::Language::English;
}

namespace {
// Both sides must be from 1 to capture::kMaxSide, the same limit for starting and for resizing.
bool ScreenSizeFits(int width, int height) {
  return width > 0 && height > 0 && width <= capture::kMaxSide && height <= capture::kMaxSide;
}
}  // namespace

EMSCRIPTEN_KEEPALIVE int web_saver_start(int id, int mode, int screenW, int screenH, int previewW,
                                         int previewH, int sinceStartMs, int defaultScale) {
  web::WebSaver* saver = SaverOf(id);
  if (!saver || !ScreenSizeFits(screenW, screenH)) return -1;
  // Mode 1 alone is a preview; every other number starts the full-screen show.
  const bool started =
      saver->Start(mode == 1 ? web::Mode::Preview : web::Mode::Show, {screenW, screenH},
                   {previewW, previewH}, sinceStartMs, defaultScale);
  return started ? 0 : -1;
}

EMSCRIPTEN_KEEPALIVE int web_saver_scale(int id) {
  const web::WebSaver* saver = SaverOf(id);
  return saver ? saver->Scale() : 1;
}

EMSCRIPTEN_KEEPALIVE int web_saver_resize_screen(int id, int screenW, int screenH) {
  web::WebSaver* saver = SaverOf(id);
  // Refused before the saver is touched, so a bad size leaves its present scene as it was.
  if (!saver || !ScreenSizeFits(screenW, screenH)) return -1;
  return saver->ResizeScreen({screenW, screenH}) ? 0 : -1;
}

EMSCRIPTEN_KEEPALIVE void web_saver_timer(int id) {
  // A timer that fires after its saver was deleted finds no saver and does nothing. The input
  // functions below treat unknown ids the same way.
  if (web::WebSaver* saver = SaverOf(id)) saver->Timer();
}

EMSCRIPTEN_KEEPALIVE int web_saver_loop_step(int id) {
  web::WebSaver* saver = SaverOf(id);
  // For an unknown id the answer is the one that means the loop ended, so the page stops asking.
  return saver ? saver->LoopStep() : -1;
}

EMSCRIPTEN_KEEPALIVE void web_saver_key(int id) {
  if (web::WebSaver* saver = SaverOf(id)) saver->Key();
}

EMSCRIPTEN_KEEPALIVE void web_saver_mouse_down(int id) {
  if (web::WebSaver* saver = SaverOf(id)) saver->MouseDown();
}

EMSCRIPTEN_KEEPALIVE void web_saver_mouse_move(int id, int x, int y) {
  if (web::WebSaver* saver = SaverOf(id)) saver->MouseMove(x, y);
}

EMSCRIPTEN_KEEPALIVE void web_saver_advance(int id, int ms) {
  if (web::WebSaver* saver = SaverOf(id)) saver->Advance(ms);
}

EMSCRIPTEN_KEEPALIVE void web_saver_resize_preview(int id, int width, int height) {
  if (web::WebSaver* saver = SaverOf(id)) saver->ResizePreview({width, height});
}

// Destroys the saver at once; an unknown id is ignored. Called from within a callback that one of
// the saver's own methods made, it would destroy the object while that method is still running.
EMSCRIPTEN_KEEPALIVE void web_saver_delete(int id) { TheSession().savers.erase(id); }

EMSCRIPTEN_KEEPALIVE const char* web_saver_capture(int id, std::uint32_t seed,
                                                   std::uint32_t startTick, std::uint32_t tickMs,
                                                   std::uint32_t calls, int width, int height,
                                                   const char* settings, int pageStore) {
  const web::WebSaver* saver = SaverOf(id);
  const auto parsed = web::ParseSettings(settings ? settings : "");
  // An unknown id and settings that do not parse both give the empty answer, before any run
  // begins.
  if (!saver || !parsed) return Answer(__func__, "");
  web::RunPlan plan{.seed = seed,
                    .startTick = startTick,
                    .tickMs = tickMs,
                    .calls = calls,
                    .screen = {width, height},
                    .settings = *parsed};
  // The page's store is passed only when pageStore is not 0. The size is not checked here: a run
  // that yields no checksum becomes the empty answer.
  const std::optional<std::uint32_t> crc =
      web::RunSimulated(*saver, plan, pageStore ? &TheSession().store : nullptr);
  return Answer(__func__, crc ? gfx::CrcHex(*crc) : "");
}

EMSCRIPTEN_KEEPALIVE const char* web_form_open(const char* name, int language) {
  Session& s = TheSession();
  // The old dialog goes before the name is looked up, so an unknown name answers null and leaves
  // no dialog open.
  s.form.reset();
  const web::SaverEntry* entry = web::FindSaver(name ? name : "");
  if (!entry) return Answer(__func__, "null");
  s.form = std::make_unique<web::WebForm>(
      *entry, s.store, language == 0 ? shell::Language::Japanese : shell::Language::English);
  return Answer(__func__, s.form->Json());
}

EMSCRIPTEN_KEEPALIVE void web_form_set_position(const char* trackBar, int position) {
  // Without an open dialog the call has no effect, as with the other form setters.
  if (web::WebForm* form = TheSession().form.get(); form && trackBar)
    form->SetPosition(trackBar, position);
}

EMSCRIPTEN_KEEPALIVE void web_form_check(const char* radioButton) {
  if (web::WebForm* form = TheSession().form.get(); form && radioButton) form->Check(radioButton);
}

EMSCRIPTEN_KEEPALIVE void web_form_set_colour(const char* rgb) {
  web::WebForm* form = TheSession().form.get();
  if (!form || !rgb) return;
  // Text that StoredColour cannot read leaves the dialog's colour unchanged.
  if (const std::optional<std::int32_t> colour = web::StoredColour(rgb)) form->SetColour(*colour);
}

EMSCRIPTEN_KEEPALIVE const char* web_form_ok() {
  web::WebForm* form = TheSession().form.get();
  // With no dialog open there is nothing to store, so the page is told to close and gets no
  // report.
  if (!form) return Answer(__func__, "{\"close\":true,\"report\":\"\"}");
  const web::WebForm::Outcome outcome = form->Ok();
  return Answer(__func__, std::string("{\"close\":") + (outcome.close ? "true" : "false") +
                              ",\"report\":" + web::Quote(outcome.report) + "}");
}

EMSCRIPTEN_KEEPALIVE const char* web_form_fit(const char* control, int width, int height) {
  web::WebForm* form = TheSession().form.get();
  // A missing dialog, a null control name and a control that Fit has no box for all end as the
  // JSON null below.
  const std::optional<shell::DesignRect> r =
      form && control ? form->Fit(control, width, height) : std::nullopt;
  if (!r) return Answer(__func__, "null");
  return Answer(__func__, "[" + std::to_string(r->left) + "," + std::to_string(r->top) + "," +
                              std::to_string(r->width) + "," + std::to_string(r->height) + "]");
}

EMSCRIPTEN_KEEPALIVE const char* web_store_export() {
  return Answer(__func__, TheSession().store.Export());
}

EMSCRIPTEN_KEEPALIVE const char* web_store_import(const char* text, int size) {
  using Outcome = web::ImportReport::Outcome;
  // The view takes its length from size, so NULs inside the text do not cut it short. Testing for
  // size > 0 first matters: a negative int cast to size_t would become a huge length.
  const std::string_view pasted =
      text && size > 0 ? std::string_view(text, std::size_t(size)) : std::string_view();
  const web::ImportReport r = TheSession().store.Import(pasted, web::ImportRules());
  const char* outcome = "none";
  switch (r.outcome) {
    case Outcome::Stored: outcome = "stored"; break;
    case Outcome::NothingFound: outcome = "none"; break;
    case Outcome::Refused: outcome = "refused"; break;
    case Outcome::TooLarge: outcome = "tooLarge"; break;
    case Outcome::StoreFailed: outcome = "storeFailed"; break;
  }
  // The counts and the limit are written for every outcome, so the page reads the same fields each
  // time and picks those it needs.
  return Answer(__func__, std::string("{\"outcome\":") + web::Quote(outcome) +
                              ",\"stored\":" + std::to_string(r.stored) +
                              ",\"foreign\":" + std::to_string(r.foreign) +
                              ",\"wrongType\":" + std::to_string(r.wrongType) +
                              ",\"outOfRange\":" + std::to_string(r.outOfRange) +
                              ",\"first\":" + web::Quote(r.first) +
                              ",\"limit\":" + std::to_string(web::kImportLimit) + "}");
}

}  // extern "C"
