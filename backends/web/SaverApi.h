// The savers in a browser: what the WebAssembly module (saver.js +
// saver.wasm, one module for all thirteen savers) exports to the page's
// JavaScript, and what it asks of it. The pictures are not in the module:
// the page fetches a saver's files and hands them over, so that one saver's
// download is the module plus its own pictures.
//
// Every function is exported with a leading underscore (Module._web_saver_new)
// and called directly. Strings go in as UTF-8 copied into memory from _malloc
// (never on the module's stack, which a long text would overflow)
// and come out as UTF-8 pointers into the module's memory that stay valid
// until the next call of the same function (UTF8ToString right away).
//
// A saver run, as the page drives it:
//
//   const id = _web_saver_new("torvane");             // 0: no such saver
//   for (const path of files)                          // from web_catalogue_json
//     _web_saver_add_file(id, path, ptr, size);        // bytes at ptr from _malloc; taken over
//   while (_web_saver_decode(id) > 0) await nextTask(); // one picture per call
//   _web_saver_start(id, mode, screenW, screenH, previewW, previewH, ms since the page began, scale);
//   ...Module.saverTimer(id, ms) asks for Timer1; when it fires: _web_saver_timer(id)...
//   ...in show mode Module.saverTimer(id, -2) hands the frame loop to the page:
//      let wait = _web_saver_loop_step(id);  // ms until the next step, -1: the loop ended
//   ...input: _web_saver_key(id), _web_saver_mouse_down(id), _web_saver_mouse_move(id, x, y)...
//   ...Module.saverClosed(id) says the window closed; then (not inside it) _web_saver_delete(id).
//
// Callbacks the page puts on the Module object before the module runs:
//
//   saverTimer(id, ms)        ms >= 0: (re)start the periodic Timer1 with that interval;
//                             -1: stop it; -2: stop it, the page now runs the frame loop
//                             by calling _web_saver_loop_step and waiting what it answers
//   saverPresent(id, rgba, width, height, rects, count)
//                             show pixels: rgba points to width × height × 4 bytes
//                             (R, G, B, A, rows top to bottom, A = 255), the whole frame;
//                             only the `count` rectangles at rects (int32 x, y, w, h each)
//                             changed since the last present (putImageData with a dirty
//                             rectangle each). The canvas is width × height device pixels.
//   saverCursor(id, hidden)   hide (1) or show (0) the pointer over the saver
//   saverClosed(id)           the saver's window closed (input in show mode)
//   saverMessage(text, caption)  a message box with one OK button (never blocks)
//   storeRead()               the settings store's text (registry export format), or
//                             null when there is none yet
//   storeWrite(text)          replaces the store's text; false when it could not be kept
#pragma once

#include <cstdint>

extern "C" {

// The savers: a JSON array, one object per saver in list order:
//   {"name":"torvane","kind":"parade","registryName":"Torvane",
//    "title":{"ja":"...","en":"..."},"files":["torvane/Image1.png",...,"shared/Image3.png"]}
// The slide show is {"name":"slideshow","kind":"slides",...}. Files are paths
// below the site's art/ folder.
const char* web_catalogue_json();

// A saver instance by its name ("torvane", "slideshow"); 0 when none is called so.
int web_saver_new(const char* name);
// Hands over one picture file (path as in the catalogue); the module frees `bytes`.
void web_saver_add_file(int id, const char* path, std::uint8_t* bytes, int size);
// Decodes the next picture: 1 when more remain, 0 when all are decoded, -1 when
// a file is missing or damaged (the saver cannot run).
int web_saver_decode(int id);
// The language of the messages and dialogs the page shows: 0 Japanese, 1
// English. Savers made later show their messages in it.
void web_set_language(int language);
// Creates the saver window: mode 0 full screen (the scene at screenW × screenH
// device pixels, drawn with pixels `defaultScale` times as big unless the
// saver's key stores a "Scale"), 1 preview (the scene at screen size,
// stretched into previewW × previewH). `sinceStartMs`: how long ago the page
// started, which the first timer interval overlaps. The settings are read
// now. 0 on success.
int web_saver_start(int id, int mode, int screenW, int screenH, int previewW, int previewH,
                    int sinceStartMs, int defaultScale);
// The pixel scale a started full-screen saver draws with (1 for a preview).
int web_saver_scale(int id);
// The full-screen canvas has a new size: the scene is built anew at it.
// 0 on success.
int web_saver_resize_screen(int id, int screenW, int screenH);
void web_saver_timer(int id);
int web_saver_loop_step(int id);
void web_saver_key(int id);
void web_saver_mouse_down(int id);
// x, y: the pointer in the canvas's device pixels. The first movement after
// the start gives the origin of the 30-pixel rule (a page cannot ask where
// the pointer is).
void web_saver_mouse_move(int id, int x, int y);
// Runs a started preview `ms` ahead on its own clock, showing only the frame
// it arrives at (a gallery's preview starts from a scene under way).
void web_saver_advance(int id, int ms);
// A preview's canvas changed size.
void web_saver_resize_preview(int id, int width, int height);
void web_saver_delete(int id);

// The deterministic run of the capture tool over a decoded saver instance (no
// window): seeds the generator with `seed`, reads the settings and builds the
// scene at `startTick`, then makes `calls` frame-loop calls with the clock
// `tickMs` further each; answers the CRC-32 of the back buffer's R, G, B bytes
// as 8 hex digits ("" for a bad size). `settings`: "Name=value,..." stored first
// in a fresh store; pageStore 1 reads the page's store instead.
const char* web_saver_capture(int id, std::uint32_t seed, std::uint32_t startTick,
                              std::uint32_t tickMs, std::uint32_t calls, int width, int height,
                              const char* settings, int pageStore);

// The settings dialog of a saver as JSON, in `language` (0 Japanese, 1 English),
// with the stored values shown:
//   {"caption":"設定","width":369,"height":355,"keyOpened":true,
//    "controls":[{"name":"TrackBar1","kind":"trackbar","parent":"GroupBox1",
//                 "rect":[8,16,175,22],"text":"...","tab":2,"growth":"right",
//                 "action":"none","min":1,"max":20,"ticks":true,"position":5,
//                 "valueLabel":"Label1","valueTexts":{"1":" 1人",...},"checked":false},...],
//    "colour":"#rrggbb"}
// kinds: pushbutton, groupbox, trackbar, label, radio, swatch; growth: none,
// right, left, evenly, fitcentred; action: none, ok, cancel, colour.
// One dialog is open at a time; opening another replaces it.
const char* web_form_open(const char* name, int language);
void web_form_set_position(const char* trackBar, int position);
// Checks the radio button and unchecks the others of its group box.
void web_form_check(const char* radioButton);
// The colour the dialog picked, as #rrggbb.
void web_form_set_colour(const char* rgb);
// OK: stores the values; JSON {"close":true|false,"report":"text shown first, or empty"}.
const char* web_form_ok();
// A label's or radio button's box for a text needing width × height pixels,
// by its growth rule: JSON [left, top, width, height] relative to its parent.
const char* web_form_fit(const char* control, int width, int height);

// The settings store: its text in the registry export format, to save as a .reg file.
const char* web_store_export();
// Imports pasted registry-export text: `size` UTF-8 bytes at `text` (NULs
// included; the caller keeps and frees the memory). Every value must be one
// the savers read, of its type and range, or nothing is stored. JSON:
//   {"outcome":"stored","stored":3,"foreign":0,"wrongType":0,"outOfRange":0,"first":""}
// outcome: stored, none (no values found), refused (the counts say why; "first"
// names the first refused value as key\name), tooLarge (over "limit" bytes),
// storeFailed (the page did not keep the text).
const char* web_store_import(const char* text, int size);

}  // extern "C"
