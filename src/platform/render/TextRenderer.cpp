/*
 * Turns styled UTF-8 text into wrapped layouts and draws each line from cached glyph coverage,
 * through SDL textures or straight into a surface's pixels. Text is decoded, split into tokens,
 * wrapped in local units and cut into runs of one font face; drawing then picks a pixel size near
 * the on-screen scale, composes the line into masks and places them. Layouts, fitted sizes and
 * lines have separate LRU caches with string keys, so a new style field that changes a result must
 * also enter its key. Open fonts sit in a bounded table, where a later lookup may close an older
 * font. Textures are made lazily and must be released while the SDL_Renderer is still alive.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/Locale.h"
#include "platform/Log.h"

namespace {
// --- UTF-8 -------------------------------------------------------------------
// Invalid bytes become U+FFFD so SDL_ttf never sees broken text.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
    // 11110xxx is 4. A stray continuation byte gives 0. The size check after it keeps s[i + k]
    // below in range when a sequence is cut off at the end.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Surrogates and values above 0x10FFFF are not characters. Only one byte is skipped on
    // failure, so a valid character right after the bad byte is still found.
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Encode(std::u32string_view s) {
  std::string out;
  // Three bytes per character covers kana, Hangul and Han; rarer four-byte characters just make
  // the string grow.
  out.reserve(s.size() * 3);
  for (char32_t c : s) Append(out, c);
  return out;
}

// --- line breaking -------------------------------------------------------------
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Japanese and Chinese text may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x31F0 && c <= 0x31FF);
}

// Characters a line may not start with (closing marks, small kana, prolonged sound).
bool NoLineStart(char32_t c) {
  static constexpr char32_t kSet[] =
      U"、。，．・：；？！ー」』）】〉》〕｝ゃゅょっぁぃぅぇぉゎャュョッァィゥェォヮヵヶ々ゝゞヽヾ〜…,.!?:;)]}%";
  // The array includes the literal's terminating zero, hence the test on s: without it U+0000
  // would count as a member.
  for (char32_t s : kSet)
    if (s && s == c) return true;
  return false;
}

// Characters a line may not end with (opening marks).
bool NoLineEnd(char32_t c) {
  static constexpr char32_t kSet[] = U"「『（【〈《〔｛([{";
  for (char32_t s : kSet)
    if (s && s == c) return true;
  return false;
}

// A piece of a paragraph that wrapping tries to keep on one line, or a run of blanks.
struct Token {
  std::u32string text;
  bool space = false;
};

// Splits a paragraph into tokens whose texts, joined, give the paragraph back. For example "ab,
// cd" becomes "ab,", " " and "cd": the comma may not start a line, so it joins the token before
// it.
std::vector<Token> Tokenise(std::u32string_view p) {
  std::vector<Token> out;
  // True when a break before c is forbidden, either by c itself or by an opening mark at the end
  // of the previous token. After a blank the answer is no, since the break is taken at the blank.
  auto glueToPrevious = [&](char32_t c) {
    return !out.empty() && !out.back().space &&
           (NoLineStart(c) || (!out.back().text.empty() && NoLineEnd(out.back().text.back())));
  };
  bool inWord = false;
  for (char32_t c : p) {
    if (IsSpace(c)) {
      if (!out.empty() && out.back().space)
        out.back().text.push_back(c);
      else
        out.push_back({std::u32string(1, c), true});
      inWord = false;
    } else if (BreaksAnywhere(c) || glueToPrevious(c)) {
      if (glueToPrevious(c))
        out.back().text.push_back(c);
      else
        out.push_back({std::u32string(1, c), false});
      // Closes the token for ordinary letters, so Latin text right after a Han character starts a
      // token of its own.
      inWord = false;
    } else if (inWord) {
      out.back().text.push_back(c);
    } else {
      out.push_back({std::u32string(1, c), false});
      inWord = true;
    }
  }
  return out;
}

// FNV-style hash: xor a byte in, then multiply, relying on unsigned 64-bit wraparound. Different
// texts may collide, so users of it must compare the text too.
uint64_t Fnv(std::string_view s, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Least-recently-used cache keyed by text; evict() releases what a value holds.
template <class V>
class Lru {
 public:
  using Evict = void (*)(V&);
  Lru(size_t capacity, Evict evict) : capacity_(capacity), evict_(evict) {}
  ~Lru() { Clear(); }
  // Returns null on a miss and also when another key has the same hash. A hit moves to the front
  // by splicing, which leaves list iterators and the value's address valid; the pointer lasts
  // until that entry is evicted.
  V* Find(const std::string& key) {
    auto it = map_.find(Fnv(key));
    if (it == map_.end() || it->second->key != key) return nullptr;
    list_.splice(list_.begin(), list_, it->second);
    return &it->second->value;
  }
  V& Insert(const std::string& key, V value) {
    const uint64_t h = Fnv(key);
    // An entry with the same hash, be it the same key or a collision, goes first. Overwriting its
    // map slot instead would leave its list node behind with no way to reach it through the map.
    if (auto it = map_.find(h); it != map_.end()) Erase(it);
    list_.push_front({key, h, std::move(value)});
    map_[h] = list_.begin();
    while (list_.size() > capacity_ && list_.size() > 1) Erase(map_.find(list_.back().hash));
    // The new entry is at the front and trimming works from the back, keeping at least one entry,
    // so this reference is valid even with a tiny capacity.
    return list_.front().value;
  }
  void Clear() {
    for (auto& e : list_)
      if (evict_) evict_(e.value);
    list_.clear();
    map_.clear();
  }
  void SetCapacity(size_t c) {
    // At least one entry must stay, because Line() hands out a pointer to the entry it has just
    // inserted. Shrinking evicts at once.
    capacity_ = std::max<size_t>(c, 1);
    while (list_.size() > capacity_) Erase(map_.find(list_.back().hash));
  }
  size_t size() const { return list_.size(); }

 private:
  struct Entry {
    std::string key;
    // Kept so that the entry at the back can be found in the map without hashing its text again.
    uint64_t hash;
    V value;
  };
  using It = typename std::list<Entry>::iterator;
  void Erase(typename std::unordered_map<uint64_t, It>::iterator it) {
    // The value is released while its node still exists, and the map entry goes last because it
    // holds the iterator to that node.
    if (evict_) evict_(it->second->value);
    list_.erase(it->second);
    map_.erase(it);
  }
  size_t capacity_;
  Evict evict_;
  std::list<Entry> list_;
  std::unordered_map<uint64_t, It> map_;
};

// One line of text at one pixel size, without colour. The masks are filled when the entry is made;
// the textures stay null until a draw has to go through SDL.
struct LineTexture {
  SDL_Texture* fill = nullptr;  // white with the coverage as alpha; made on first need
  SDL_Texture* outline = nullptr;
  std::vector<uint8_t> fillMask, outlineMask;  // coverage, w x h and ow x oh
  bool hasFill = false;
  int w = 0, h = 0;    // fill texture size
  int ow = 0, oh = 0;  // outline texture size (fill + 2 * outline on each axis)
  int outlinePx = 0;
  int ascent = 0;  // baseline row from the texture's top
};

// Eviction callback of the line cache. The masks free themselves; the textures do not.
void ReleaseLine(LineTexture& t) {
  if (t.fill) SDL_DestroyTexture(t.fill);
  if (t.outline) SDL_DestroyTexture(t.outline);
  t.fill = t.outline = nullptr;
}

Uint8 Byte(float v) { return !(v > 0) ? 0 : v >= 1 ? 255 : static_cast<Uint8>(v * 255.0f + 0.5f); }  // NaN: 0

const char* PackageFor(int face) { return face == 2 ? "fonts-ipaexfont-gothic" : "fonts-nanum"; }

// Text scales snap to eighths of an octave so animated scales reuse fonts and textures.
float SnapScale(float s) {
  // Zero, negative and NaN scales give 0. Otherwise the result is within a factor of 2^(1/16),
  // about 4.4 %, of the input: 1.3 has log2 0.3785, times 8 is 3.03, rounds to 3, and 2^(3/8) is
  // 1.297.
  if (!(s > 0)) return 0;
  return std::exp2(std::round(std::log2(s) * 8.0f) / 8.0f);
}

// Sizes from game data: keep them finite and in a range fonts can open.
TextStyle Sane(const TextStyle& in) {
  TextStyle s = in;
  // clamp cannot repair NaN, so non-finite values take the fallback and finite ones are clamped.
  auto fix = [](float v, float lo, float hi, float fallback) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
  };
  s.size = fix(s.size, 1, 2048, 40);
  s.lineSpacing = fix(s.lineSpacing, 0, 10, 1.15f);
  s.outline = fix(s.outline, 0, 64, 0);
  return s;
}
}  // namespace

TextRenderer::FontFiles TextRenderer::FontFiles::Default() {
  return {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
          "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"};
}

bool TextRenderer::CheckFonts(std::string* message) { return CheckFonts(FontFiles::Default(), message); }

// Reports all problems in one message rather than stopping at the first. `message` may be null;
// otherwise it is overwritten, with an empty string when nothing is wrong. If SDL_ttf cannot
// start, only the files' existence is checked.
bool TextRenderer::CheckFonts(const FontFiles& files, std::string* message) {
  const std::string* paths[3] = {&files.regular, &files.bold, &files.japanese};
  std::string problems;
  const bool ttf = TTF_Init() == 0;
  for (int i = 0; i < 3; ++i) {
    std::error_code ec;
    std::string why;
    if (!std::filesystem::is_regular_file(*paths[i], ec)) {
      why = "is missing";
    } else if (ttf) {
      if (TTF_Font* f = TTF_OpenFont(paths[i]->c_str(), 16))
        TTF_CloseFont(f);
      else
        why = "cannot be read as a font";
    }
    if (why.empty()) continue;
    if (!problems.empty()) problems += "; ";
    problems += "font " + *paths[i] + " " + why + " (install the Debian package " + PackageFor(i) +
                ": apt-get install " + PackageFor(i) + ")";
  }
  // SDL_ttf counts its initialisations, so this pairs with the TTF_Init above and leaves a live
  // renderer's own use of the library running.
  if (ttf) TTF_Quit();
  if (message) *message = problems;
  return problems.empty();
}

struct TextRenderer::Impl {
  // Which faces draw a style: the primary for the language, the other as fallback.
  struct Faces {
    Face primary = Face::Nanum, fallback = Face::IPAex;
    bool bold = false;
    // Three characters for cache keys. Since Resolve() reads the current language, a language
    // change leads to other keys and old entries are simply no longer hit.
    std::string id() const {
      return {static_cast<char>('0' + static_cast<int>(primary)), static_cast<char>('0' + static_cast<int>(fallback)),
              bold ? 'b' : 'r'};
    }
  };

  SDL_Renderer* renderer;
  FontFiles files;
  bool ttf = false;
  // Indexed by the Face value, as is `probe`; the order must match Path() and the list in
  // CheckFonts().
  bool available[3] = {false, false, false};
  // Size-16 fonts kept open for glyph lookups, outside the bounded table so that eviction never
  // closes them.
  TTF_Font* probe[3] = {nullptr, nullptr, nullptr};
  struct OpenFont {
    TTF_Font* font;
    uint64_t lastUse;
  };
  std::unordered_map<uint64_t, OpenFont> fonts;
  // Counts font lookups; the smallest lastUse marks the font to close when the table is full.
  uint64_t useClock = 0;
  std::unordered_map<uint64_t, bool> provides;
  // Shared pointers let a caller go on using a layout after the cache has dropped it, so no
  // eviction callback is needed.
  Lru<std::shared_ptr<const TextLayout>> layouts{2048, nullptr};
  Lru<float> fitted{2048, nullptr};
  Lru<LineTexture> lines{1024, &ReleaseLine};
  std::unordered_set<std::string> warned;

  const std::string& Path(Face f) const {
    return f == Face::NanumBold ? files.bold : f == Face::IPAex ? files.japanese : files.regular;
  }

  // The whole line is the key, so the same problem with another font or size is logged again,
  // while a repeated draw does not fill the log.
  void WarnOnce(const std::string& line) {
    if (warned.insert(line).second) Log::Warning(line);
  }

  // The order matters: textures go while the renderer exists, and fonts are closed before TTF_Quit
  // shuts the library down.
  ~Impl() {
    lines.Clear();
    for (auto& [k, f] : fonts) TTF_CloseFont(f.font);
    for (TTF_Font* p : probe)
      if (p) TTF_CloseFont(p);
    if (ttf) TTF_Quit();
  }

  // Opened once per (face, pixel size, outline, synthetic bold); bounded.
  TTF_Font* Font(Face face, int px, int outline, bool synthBold) {
    if (face == Face::None || !available[static_cast<int>(face)]) return nullptr;
    // Packs the four values into separate bit ranges, which needs px below 2^20 and outline below
    // 2^19. Larger values would run into the neighbouring field and return the wrong font.
    const uint64_t key = (static_cast<uint64_t>(face) << 40) | (static_cast<uint64_t>(px) << 20) |
                         (static_cast<uint64_t>(outline) << 1) | (synthBold ? 1 : 0);
    if (auto it = fonts.find(key); it != fonts.end()) {
      it->second.lastUse = ++useClock;
      return it->second.font;
    }
    TTF_Font* f = TTF_OpenFont(Path(face).c_str(), px);
    // Failures are not remembered: the next call tries again, but an identical warning is logged
    // once.
    if (!f) {
      WarnOnce("text: cannot open " + Path(face) + " at size " + std::to_string(px) + ": " + TTF_GetError());
      return nullptr;
    }
    if (synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    // Makes room before inserting, so the new font cannot be the one closed. The font fetched just
    // before has the highest lastUse and survives too; older TTF_Font pointers must not be kept
    // across calls.
    if (fonts.size() >= 64) {
      auto oldest = std::min_element(fonts.begin(), fonts.end(),
                                     [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
      TTF_CloseFont(oldest->second.font);
      fonts.erase(oldest);
    }
    fonts[key] = {f, ++useClock};
    return f;
  }

  // Whether a face has a glyph does not depend on size, so the probe font answers for all sizes
  // and the answer is cached per face and character.
  bool Provides(Face f, char32_t cp) {
    if (f == Face::None || !available[static_cast<int>(f)]) return false;
    const uint64_t key = (static_cast<uint64_t>(f) << 32) | cp;
    if (auto it = provides.find(key); it != provides.end()) return it->second;
    const bool has = TTF_GlyphIsProvided32(probe[static_cast<int>(f)], cp) != 0;
    provides[key] = has;
    return has;
  }

  Faces Resolve(const TextStyle& style) {
    bool japaneseFamily = false, bold = style.bold;
    if (style.font == "NanumGothicBold") {
      bold = true;
    } else if (style.font == "IPAexGothic") {
      japaneseFamily = true;
    } else if (!style.font.empty() && style.font != "NanumGothic") {
      WarnOnce("text: unknown font \"" + style.font + "\", using NanumGothic");
    }
    Faces f;
    f.bold = bold;
    const Face nanum = bold ? Face::NanumBold : Face::Nanum;
    // Han characters exist in both Korean and Japanese fonts with different shapes, so the
    // language decides which face is asked first.
    if (japaneseFamily || Locale::language() == Language::Japanese) {
      f.primary = Face::IPAex;
      f.fallback = nanum;
    } else {
      f.primary = nanum;
      f.fallback = Face::IPAex;
    }
    // A missing bold file falls back to the regular one. `bold` stays set, but Synth() applies it
    // to IPAex alone, so Nanum text then appears in regular weight.
    if (f.primary == Face::NanumBold && !available[1]) f.primary = Face::Nanum;
    if (f.fallback == Face::NanumBold && !available[1]) f.fallback = Face::Nanum;
    return f;
  }

  Face Pick(char32_t cp, const Faces& f) {
    if (Provides(f.primary, cp)) return f.primary;
    if (Provides(f.fallback, cp)) return f.fallback;
    // Neither face has the glyph: an open face is still chosen, so the font's own missing-glyph
    // mark is drawn. None means that neither face could be opened.
    if (available[static_cast<int>(f.primary)]) return f.primary;
    if (available[static_cast<int>(f.fallback)]) return f.fallback;
    return Face::None;
  }

  bool Synth(Face face, const Faces& f) const { return f.bold && face == Face::IPAex; }

  // Runs of one face each; spaces stay in the run they are in.
  std::vector<std::pair<Face, std::u32string>> Runs(std::u32string_view line, const Faces& f) {
    std::vector<std::pair<Face, std::u32string>> runs;
    for (char32_t c : line) {
      // A blank takes the face before it, since switching faces for it would split the text into
      // more runs. A leading blank has no run to join and is looked up.
      const Face face = (IsSpace(c) && !runs.empty()) ? runs.back().first : Pick(c, f);
      if (runs.empty() || runs.back().first != face) runs.push_back({face, {}});
      runs.back().second.push_back(c);
    }
    return runs;
  }

  // Measures at the whole pixel size px and scales to the real size: with size 20.4 and px 20, a
  // measured 100 becomes 102. Without a usable font each character counts as 0.55 of px, so 10
  // characters at px 20 give 110, and layout works even when nothing can be drawn.
  float Width(std::u32string_view line, const Faces& f, int px, float sizeUnits) {
    float w = 0;
    for (const auto& [face, run] : Runs(line, f)) {
      TTF_Font* font = Font(face, px, 0, Synth(face, f));
      int rw = 0, rh = 0;
      if (font && TTF_SizeUTF8(font, Encode(run).c_str(), &rw, &rh) == 0)
        w += static_cast<float>(rw);
      else
        w += 0.55f * static_cast<float>(px * run.size());
    }
    return w * sizeUnits / static_cast<float>(px);
  }

  // Greedy wrapping that adds at least one line to `out`, so an empty paragraph keeps its height.
  // With maxWidth 100, words of 40 and blanks of 10, "aaa bbb ccc" gives "aaa bbb" (90) and then
  // "ccc", because all three would need 140.
  void Wrap(std::u32string_view para, const Faces& f, int px, float size, float maxWidth, TextLayout& out) {
    auto push = [&](const std::u32string& line) {
      size_t end = line.size();
      while (end > 0 && IsSpace(line[end - 1])) --end;
      const std::u32string trimmed = line.substr(0, end);
      out.lines.push_back(Encode(trimmed));
      out.widths.push_back(Width(trimmed, f, px, size));
    };
    if (maxWidth <= 0) {
      push(std::u32string(para));
      return;
    }
    // Half a unit of slack keeps rounding in the measured widths from forcing a break; Fits()
    // allows the same.
    const float limit = maxWidth + 0.5f;
    std::u32string cur, spaces;
    for (const Token& t : Tokenise(para)) {
      if (t.space) {
        // Blanks wait here until the next token is known to fit. At a break they are dropped, so a
        // wrapped line neither starts with them nor counts them in its width.
        if (!cur.empty()) spaces += t.text;
        continue;
      }
      if (!cur.empty() && Width(cur + spaces + t.text, f, px, size) <= limit) {
        cur += spaces + t.text;
      } else {
        if (!cur.empty()) push(cur);
        cur.clear();
        if (Width(t.text, f, px, size) <= limit) {
          cur = t.text;
        } else {
          // A word wider than the box breaks between characters.
          for (char32_t c : t.text) {
            // The test for an empty `cur` puts at least one character on each line, even when that
            // character alone is too wide; without it empty lines would be pushed. The last
            // fragment stays in `cur`, so following text can continue on its line.
            if (!cur.empty() && Width(cur + c, f, px, size) > limit) {
              push(cur);
              cur.clear();
            }
            cur.push_back(c);
          }
        }
      }
      spaces.clear();
    }
    push(cur);
  }

  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& rawStyle, float maxWidth) {
    const TextStyle style = Sane(rawStyle);
    const Faces f = Resolve(style);
    // 0 means no wrapping. It also stands for a negative, zero or non-finite width.
    const float wrapWidth = style.wrap && std::isfinite(maxWidth) ? std::clamp(maxWidth, 0.0f, 1e6f) : 0;
    std::string key(text);
    key += '\x1f';
    key += f.id();
    // Sizes enter the key as whole sixteenths, widths as quarters and line spacing as thousandths,
    // so tiny float differences share an entry. Outline and alignment are absent because they do
    // not change the layout.
    key += std::to_string(std::lround(style.size * 16)) + ',' + std::to_string(std::lround(wrapWidth * 4)) + ',' +
           std::to_string(std::lround(style.lineSpacing * 1000));
    if (auto* hit = layouts.Find(key)) return *hit;

    auto layout = std::make_shared<TextLayout>();
    const float size = style.size;
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    layout->lineAdvance = size * style.lineSpacing;
    const std::u32string all = Decode(text);
    size_t start = 0;
    // `<=` lets a trailing newline produce a last empty line: "a\n" has size 2, so start is 0,
    // then 2, then 3, giving two lines.
    while (start <= all.size()) {
      size_t end = all.find(U'\n', start);
      if (end == std::u32string::npos) end = all.size();
      std::u32string para = all.substr(start, end - start);
      if (!para.empty() && para.back() == U'\r') para.pop_back();
      Wrap(para, f, px, size, wrapWidth, *layout);
      start = end + 1;
    }
    // The loop has pushed one empty line even for empty text; removing it gives an empty text no
    // lines.
    if (text.empty()) {
      layout->lines.clear();
      layout->widths.clear();
    }
    for (float w : layout->widths) layout->width = std::max(layout->width, w);
    return layouts.Insert(key, std::move(layout));
  }

  bool Fits(std::string_view text, const TextStyle& rawStyle, Vec2 box) {
    const TextStyle style = Sane(rawStyle);
    const auto layout = Layout(text, style, box.x);
    // A box height of zero or less means the height is not limited.
    if (box.y > 0 && layout->height() > box.y + 0.5f) return false;
    if (layout->width > box.x + 0.5f) return false;
    if (!style.wrap) return true;
    // A word wider than the box would break between its letters.
    const Faces f = Resolve(style);
    const int px = std::max(1, static_cast<int>(std::lround(style.size)));
    // Layout() would break an oversized token and so report a width that fits. Measuring the
    // tokens one by one makes FitSize() shrink the text before letters are separated.
    for (const Token& t : Tokenise(Decode(text)))
      if (!t.space && Width(t.text, f, px, style.size) > box.x + 0.5f) return false;
    return true;
  }

  float FitSize(std::string_view text, const TextStyle& rawStyle, Vec2 box) {
    const TextStyle style = Sane(rawStyle);
    // Without shrinking, text or a positive box width the size comes back unchanged, apart from
    // the limits in Sane(). The negated comparison also catches NaN.
    if (!style.shrinkToFit || text.empty() || !(box.x > 0)) return style.size;
    std::string key(text);
    key += '\x1f';
    key += Resolve(style).id();
    key += std::to_string(std::lround(style.size * 16)) + ',' + std::to_string(std::lround(box.x * 4)) + ',' +
           std::to_string(std::lround(box.y * 4)) + ',' + std::to_string(std::lround(style.fitFloor() * 16)) +
           (style.wrap ? "w" : "n") + std::to_string(std::lround(style.lineSpacing * 1000));
    if (const float* hit = fitted.Find(key)) return *hit;
    // Steps of about 4 %: close enough to the largest size that fits, and few layouts.
    const float floor = style.fitFloor();
    float size = style.size;
    TextStyle s = style;
    // Tries falling sizes until one fits: 40, then 38.25 (38.4 rounded down to a quarter), then
    // 36.5. Rounding down makes each step strictly smaller, so the loop ends. The floor itself is
    // returned without a test, so the text may still overflow there.
    while (size > floor) {
      s.size = size;
      if (Fits(text, s, box)) break;
      size = std::max(floor, std::floor(size * 0.96f * 4) / 4);
    }
    return fitted.Insert(key, size);
  }

  // One line as white glyph coverage; colour comes from the texture colour mod.
  SDL_Surface* Compose(const std::vector<std::pair<Face, std::u32string>>& runs, const Faces& f, int px, int outline,
                       int* ascentOut) {
    struct Piece {
      SDL_Surface* surface;
      int x, top;
    };
    std::vector<Piece> pieces;
    // The first pass finds the tallest ascent and deepest descent (negative in SDL_ttf), so runs
    // of different faces share a baseline. Ascents 18 and 22 with descents -5 and -4 give a height
    // of 27, and the first run starts 4 rows down.
    int lineAscent = 0, lineDescent = 0;
    for (const auto& [face, run] : runs) {
      TTF_Font* font = Font(face, px, 0, Synth(face, f));
      if (!font) continue;
      lineAscent = std::max(lineAscent, TTF_FontAscent(font));
      lineDescent = std::min(lineDescent, TTF_FontDescent(font));
    }
    int x = 0, width = 0, height = lineAscent - lineDescent;
    for (const auto& [face, run] : runs) {
      TTF_Font* plain = Font(face, px, 0, Synth(face, f));
      if (!plain) continue;
      const int fontAscent = TTF_FontAscent(plain);
      const std::string utf8 = Encode(run);
      int advance = 0, h = 0;
      // Advances come from the font without outline in both the fill and the outline pass. That
      // keeps the runs of the two pictures in step, so one constant offset aligns them.
      TTF_SizeUTF8(plain, utf8.c_str(), &advance, &h);
      TTF_Font* font = outline > 0 ? Font(face, px, outline, Synth(face, f)) : plain;
      SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
      if (s) {
        const int top = lineAscent - fontAscent;
        pieces.push_back({s, x, top});
        width = std::max(width, x + s->w);
        height = std::max(height, top + s->h);
      }
      // Moves on even if this run could not be rendered, so later runs keep their places.
      x += advance;
    }
    *ascentOut = lineAscent;
    if (pieces.empty()) return nullptr;
    // A single run needs no copying; its surface goes to the caller in whatever format SDL_ttf
    // chose, which ToMask() converts.
    if (pieces.size() == 1 && pieces[0].x == 0 && pieces[0].top == 0) return pieces[0].surface;
    SDL_Surface* line =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) {
      SDL_memset(line->pixels, 0, static_cast<size_t>(line->pitch) * line->h);
      for (const Piece& p : pieces) {
        SDL_Surface* src = p.surface->format->format == SDL_PIXELFORMAT_ARGB8888
                               ? p.surface
                               : SDL_ConvertSurfaceFormat(p.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!src) continue;
        // Max of coverages: neighbouring runs may overhang each other.
        for (int yy = 0; yy < src->h; ++yy) {
          const int dy = p.top + yy;
          if (dy < 0 || dy >= line->h) continue;
          const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + yy * src->pitch);
          auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(line->pixels) + dy * line->pitch);
          for (int xx = 0; xx < src->w; ++xx) {
            const int dx = p.x + xx;
            if (dx < 0 || dx >= line->w) continue;
            // Adding the coverages could exceed 255, and plain copying would let the transparent
            // margin of one run erase its neighbour's overhang.
            const Uint32 a = std::max(s[xx] >> 24, d[dx] >> 24);
            d[dx] = (a << 24) | 0x00FFFFFFu;
          }
        }
        if (src != p.surface) SDL_FreeSurface(src);
      }
    }
    // The pieces are freed even when the line surface could not be made; the caller then gets
    // null.
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    return line;
  }

  // The coverage of a composed line (white, coverage in alpha).
  static std::vector<uint8_t> ToMask(SDL_Surface* s, int* w, int* h) {
    // Takes ownership of `s` and frees it. Null gives an empty mask and size 0 x 0, which Line()
    // takes as nothing to draw.
    std::vector<uint8_t> mask;
    *w = *h = 0;
    if (!s) return mask;
    SDL_Surface* src =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (src) {
      *w = src->w;
      *h = src->h;
      mask.resize(static_cast<size_t>(src->w) * src->h);
      for (int y = 0; y < src->h; ++y) {
        // Rows are found through the pitch, as a surface row may be padded; the mask itself is
        // packed, w bytes per row.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < src->w; ++x) mask[static_cast<size_t>(y) * src->w + x] = static_cast<uint8_t>(row[x] >> 24);
      }
      if (src != s) SDL_FreeSurface(src);
    }
    SDL_FreeSurface(s);
    return mask;
  }

  SDL_Texture* ToTexture(const std::vector<uint8_t>& mask, int w, int h) {
    if (mask.empty() || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
      // Pixels are white even where alpha is 0, so linear filtering at glyph edges does not mix in
      // black, and the colour mod alone sets the colour.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x)
        row[x] = (static_cast<Uint32>(mask[static_cast<size_t>(y) * w + x]) << 24) | 0xFFFFFFu;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!t) {
      WarnOnce(std::string("text: cannot create a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }

  // Coverage `mask` (w x h) in colour `c` over the surface at (x, y), inside the clip.
  static void Blend(const TextPlacement& where, const std::vector<uint8_t>& mask, int w, int h, int x, int y,
                    SDL_Color c) {
    SDL_Surface* s = where.surface;
    const int left = std::max({x, where.clip.x, 0}), right = std::min({x + w, where.clip.x + where.clip.w, s->w});
    const int top = std::max({y, where.clip.y, 0}), bottom = std::min({y + h, where.clip.y + where.clip.h, s->h});
    for (int yy = top; yy < bottom; ++yy) {
      // Shifted back by x so that m[xx] takes a surface column; valid since `left` is never below
      // x, nor `top` below y.
      const uint8_t* m = mask.data() + static_cast<size_t>(yy - y) * w - x;
      auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(yy) * s->pitch);
      for (int xx = left; xx < right; ++xx) {
        if (!m[xx]) continue;
        // Assumes 32-bit pixels with alpha in the top byte, then red, green and blue. Adding 127
        // rounds the division by 255: coverage 128 with c.a 255 gives a = 128 and ia = 127, so red
        // 255 over black becomes 128, and an opaque pixel keeps alpha 128 + 127 = 255.
        const Uint32 a = (m[xx] * c.a + 127) / 255, ia = 255 - a, p = d[xx];
        const Uint32 r = (c.r * a + ((p >> 16) & 0xff) * ia + 127) / 255;
        const Uint32 g = (c.g * a + ((p >> 8) & 0xff) * ia + 127) / 255;
        const Uint32 b = (c.b * a + (p & 0xff) * ia + 127) / 255;
        const Uint32 al = a + ((p >> 24) * ia + 127) / 255;
        d[xx] = (al << 24) | (r << 16) | (g << 8) | b;
      }
    }
  }

  // Finds or builds the masks of one line. Colour is not in the key, since one entry serves all
  // colours. The pointer is good until a later insertion or capacity change evicts the entry, so
  // Draw() uses it within one pass of its loop.
  LineTexture* Line(const std::string& utf8, const Faces& f, int px, int outline) {
    std::string key = utf8;
    key += '\x1f';
    key += f.id() + std::to_string(px) + ',' + std::to_string(outline);
    if (auto* hit = lines.Find(key)) return hit;
    LineTexture t;
    const std::u32string text = Decode(utf8);
    // A line of blanks is cached with hasFill false, so it is not examined again while it stays in
    // the cache.
    if (std::any_of(text.begin(), text.end(), [](char32_t c) { return !IsSpace(c); })) {
      const auto runs = Runs(text, f);
      t.fillMask = ToMask(Compose(runs, f, px, 0, &t.ascent), &t.w, &t.h);
      t.hasFill = !t.fillMask.empty();
      if (outline > 0 && t.hasFill) {
        int ascent = 0;
        // This ascent is ignored: Draw() places the outline by the fill's position minus outlinePx
        // on both axes.
        t.outlineMask = ToMask(Compose(runs, f, px, outline, &ascent), &t.ow, &t.oh);
        t.outlinePx = outline;
      }
    }
    // The entry is copied into the cache while both texture pointers are still null, so no texture
    // gets two owners.
    return &lines.Insert(key, t);
  }

  void Draw(std::string_view text, const TextStyle& rawStyle, const TextPlacement& where, float wrapWidth) {
    TextStyle style = Sane(rawStyle);
    // Shrinking works in local units, before any scaling, so the chosen size does not jump while
    // an object's scale is animated.
    if (style.shrinkToFit && wrapWidth > 0) style.size = FitSize(text, style, {wrapWidth, where.boxHeight});
    if (!available[0] && !available[1] && !available[2]) {
      WarnOnce("text: no font could be opened; text is not drawn");
      return;
    }
    const float k = where.outputScale * where.localScale;              // output pixels per local unit
    // The negated comparisons also reject NaN scales, which would otherwise reach the integer
    // conversions below.
    if (text.empty() || !(k > 0) || !(k * style.size < 8192)) return;  // nothing to see, or absurdly large
    const auto layout = Layout(text, style, wrapWidth);
    if (layout->lines.empty()) return;
    const Faces f = Resolve(style);
    const float q = where.outputScale * SnapScale(where.localScale);
    // Glyphs are rendered at the snapped scale and `r` makes up the difference. With output scale
    // 1 and size 40, a local scale of 1.3 snaps to 1.297, giving px 52 and r = 1; a scale of 1.05
    // snaps to 1.091, giving px 44 and r = 42 / 44 = 0.95. Beyond 512 pixels the texture is
    // enlarged instead.
    const int px = static_cast<int>(std::lround(std::clamp(style.size * q, 1.0f, 512.0f)));
    float r = k * style.size / static_cast<float>(px);  // texture pixels to output pixels
    // Within 2 % the line is drawn unscaled at whole pixels, which keeps it sharp and is required
    // for Blend(), which cannot scale.
    const bool exact = std::fabs(r - 1) < 0.02f;
    if (exact) r = 1;
    // A wanted outline stays at least one pixel wide, however small the text gets.
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * q))) : 0;

    // Metrics of the primary face place all lines, so the spacing stays even where a line uses the
    // fallback face. The pixel size stands in if that font cannot be opened.
    int ascent = px, fontHeight = px;
    if (TTF_Font* pf = Font(f.primary, px, 0, Synth(f.primary, f))) {
      ascent = TTF_FontAscent(pf);
      fontHeight = TTF_FontHeight(pf);
    }
    const float advance = layout->lineAdvance * k;
    const float blockH = advance * static_cast<float>(layout->lines.size());
    const Vec2 c = where.center, box = where.size;
    float top = c.y - blockH / 2;
    if (style.valign == TextVAlign::Top)
      top = c.y - box.y / 2;
    else if (style.valign == TextVAlign::Bottom)
      top = c.y + box.y / 2 - blockH;

    const SDL_Color fill{Byte(where.color.r), Byte(where.color.g), Byte(where.color.b), Byte(where.color.a)};
    const SDL_Color edge{Byte(where.outlineColor.r), Byte(where.outlineColor.g), Byte(where.outlineColor.b),
                         Byte(where.outlineColor.a)};
    for (size_t i = 0; i < layout->lines.size(); ++i) {
      LineTexture* t = Line(layout->lines[i], f, px, outline);
      // Blank lines draw nothing, but their index still counts, so the lines below keep their
      // places.
      if (!t->hasFill) continue;
      const float w = static_cast<float>(t->w) * r;
      float x = c.x - w / 2;
      if (style.align == TextAlign::Left)
        x = c.x - box.x / 2;
      else if (style.align == TextAlign::Right)
        x = c.x + box.x / 2 - w;
      // The primary face is centred within the line advance. With top 100, advance 46, font height
      // 40, ascent 32 and r = 1, the baseline is 100 + 3 + 32 = 135; a composed line with ascent
      // 35 then starts at 100, still on that baseline.
      const float baseline = top + static_cast<float>(i) * advance +
                             (advance - static_cast<float>(fontHeight) * r) / 2 + static_cast<float>(ascent) * r;
      float y = baseline - static_cast<float>(t->ascent) * r;
      if (exact) {
        x = std::round(x);
        y = std::round(y);
      }
      if (exact && where.surface) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        // The outline goes first, since its shape also covers the inside of the letters and would
        // hide the fill.
        if (!t->outlineMask.empty() && edge.a > 0)
          Blend(where, t->outlineMask, t->ow, t->oh, ix - t->outlinePx, iy - t->outlinePx, edge);
        if (fill.a > 0) Blend(where, t->fillMask, t->w, t->h, ix, iy, fill);
        continue;
      }
      // Reached when scaling is needed or no surface was given. where.clip is not used on this
      // path: SDL applies the renderer's own clip, which must be set beforehand.
      if (!t->fill) t->fill = ToTexture(t->fillMask, t->w, t->h);
      if (!t->fill) continue;
      if (!t->outline && !t->outlineMask.empty()) t->outline = ToTexture(t->outlineMask, t->ow, t->oh);
      if (t->outline && edge.a > 0) {
        // The outline picture extends outlinePx texture pixels beyond the fill on each side, so
        // its offset scales with r as well.
        const float o = static_cast<float>(t->outlinePx) * r;
        const SDL_FRect dst{x - o, y - o, static_cast<float>(t->ow) * r, static_cast<float>(t->oh) * r};
        SDL_SetTextureColorMod(t->outline, edge.r, edge.g, edge.b);
        SDL_SetTextureAlphaMod(t->outline, edge.a);
        SDL_RenderCopyF(renderer, t->outline, nullptr, &dst);
      }
      const SDL_FRect dst{x, y, w, static_cast<float>(t->h) * r};
      // The mods are set before each copy because the cached texture may last have been drawn in
      // another colour.
      SDL_SetTextureColorMod(t->fill, fill.r, fill.g, fill.b);
      SDL_SetTextureAlphaMod(t->fill, fill.a);
      SDL_RenderCopyF(renderer, t->fill, nullptr, &dst);
    }
  }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFiles files) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->files = std::move(files);
  impl_->ttf = TTF_Init() == 0;
  if (!impl_->ttf) {
    Log::Error(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
    // All faces stay unavailable from here on: layouts still work with estimated widths, and
    // Draw() returns after a warning.
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const Face face = static_cast<Face>(i);
    // A face counts as available once its file opens at this size; the font is kept for Provides()
    // until the destructor.
    impl_->probe[i] = TTF_OpenFont(impl_->Path(face).c_str(), 16);
    impl_->available[i] = impl_->probe[i] != nullptr;
    if (!impl_->available[i])
      impl_->WarnOnce("text: cannot open font " + impl_->Path(face) + " (install the Debian package " + PackageFor(i) +
                      ")");
  }
}

// Defined here because the unique_ptr can destroy Impl only where its full definition is known.
TextRenderer::~TextRenderer() = default;

std::shared_ptr<const TextLayout> TextRenderer::Layout(std::string_view text, const TextStyle& style, float maxWidth) {
  return impl_->Layout(text, style, maxWidth);
}

// Measures at the style's own size and ignores shrinkToFit; for shrunk text, call FitSize() first
// and pass the resulting size.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  const auto l = impl_->Layout(text, style, maxWidth);
  return {l->width, l->height()};
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, const TextPlacement& where) {
  impl_->Draw(text, style, where, where.wrapWidth);
}

float TextRenderer::FitSize(std::string_view text, const TextStyle& style, Vec2 box) {
  return impl_->FitSize(text, style, box);
}

bool TextRenderer::Fits(std::string_view text, const TextStyle& style, Vec2 box) {
  return impl_->Fits(text, style, box);
}

TextRenderer::Face TextRenderer::FaceFor(char32_t cp, const TextStyle& style) {
  return impl_->Pick(cp, impl_->Resolve(style));
}

bool TextRenderer::hasFonts() const { return impl_->available[0] || impl_->available[2]; }
size_t TextRenderer::cachedLineCount() const { return impl_->lines.size(); }
void TextRenderer::SetLineCacheCapacity(size_t n) { impl_->lines.SetCapacity(n); }
