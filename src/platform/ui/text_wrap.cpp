#include "platform/ui/text_wrap.h"

#include <algorithm>

namespace platform {

namespace {

// One code point and where it sits in the text.
struct Glyph {
  char32_t cp;
  std::size_t begin, end;
};

std::vector<Glyph> decode(std::string_view s) {
  std::vector<Glyph> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    const std::size_t end = std::min(i + len, s.size());
    out.push_back({cp, i, end});
    i = end;
  }
  return out;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces: a line may break between any two of their characters.
bool is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that must not begin a line.
bool no_line_start(char32_t c) {
  static constexpr std::u32string_view marks =
      U"、。，．・：；？！ー…‥」』）］｝〕〉》】〙〗’”ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.!?:;)]}";
  return marks.find(c) != std::u32string_view::npos;
}

// Marks that must not end a line.
bool no_line_end(char32_t c) {
  static constexpr std::u32string_view marks = U"「『（［｛〔〈《【〘〖‘“([{";
  return marks.find(c) != std::u32string_view::npos;
}

// A line may break before glyph i (i > 0) without losing anything.
bool may_break_before(const std::vector<Glyph>& g, std::size_t i) {
  const char32_t prev = g[i - 1].cp, cur = g[i].cp;
  if (is_space(cur) || no_line_start(cur) || no_line_end(prev)) return false;
  return is_space(prev) || is_cjk(prev) || is_cjk(cur);
}

void wrap_paragraph(std::string_view p, int max_width, const MeasureText& measure, std::vector<std::string>& out) {
  const std::vector<Glyph> g = decode(p);
  auto piece = [&](std::size_t from, std::size_t to) {
    while (to > from && is_space(g[to - 1].cp)) --to;
    return to > from ? p.substr(g[from].begin, g[to - 1].end - g[from].begin) : std::string_view();
  };
  std::size_t start = 0;
  std::size_t last_break = 0;  // glyph a new line could begin at; only counts when past start
  std::size_t i = 0;
  while (i < g.size()) {
    if (i > start && may_break_before(g, i)) last_break = i;
    if (i > start && !is_space(g[i].cp) && measure(piece(start, i + 1)) > max_width) {
      // Break at the last opportunity, or cut an over-long word where it overflows.
      const std::size_t cut = last_break > start ? last_break : i;
      out.emplace_back(piece(start, cut));
      start = cut;
      i = start;
      continue;
    }
    ++i;
  }
  out.emplace_back(piece(start, g.size()));
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, int max_width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (true) {
    const std::size_t nl = text.find('\n', pos);
    const std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (max_width <= 0) lines.emplace_back(para);
    else wrap_paragraph(para, max_width, measure, lines);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

}  // namespace platform
