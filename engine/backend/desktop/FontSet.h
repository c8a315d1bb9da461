#pragma once
// The fonts labels are set in, chosen by language: SDL2_ttf has no font fallback, so a
// language whose script the Latin font lacks needs its own font, and HarfBuzz shapes
// that script only when told its name. A font file that cannot be opened is reported
// once, as an error line, and the labels in it are not drawn.
#include <map>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace sd {

class Engine;

struct FontFiles {
  std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string devanagari = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";
};

struct FontChoice {
  std::string file;
  std::string script;  // ISO 15924 tag for HarfBuzz ("Deva"); empty: the font's default

  bool operator<(const FontChoice& o) const { return file != o.file ? file < o.file : script < o.script; }
};

// Hindi is set in the Devanagari font with its script; every other language in the Latin font.
FontChoice FontForLanguage(std::string_view language, const FontFiles& files);

class FontSet {
 public:
  explicit FontSet(Engine& engine, FontFiles files = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  const FontFiles& files() const { return files_; }
  // The opened font of that file, or null (reported on the first try) when it cannot be opened.
  _TTF_Font* Open(const std::string& file);

 private:
  Engine& engine_;
  FontFiles files_;
  bool ready_ = false;
  std::map<std::string, _TTF_Font*> fonts_;  // by file; null: cannot be opened
};

}  // namespace sd
