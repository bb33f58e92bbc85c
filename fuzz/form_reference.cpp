/*
 * Turns a raw query into decoded name and value pairs, in order and with duplicates kept. The
 * query is cut at its separators before any piece is decoded, so an escaped %26 or %3D ends up as
 * text and splits nothing. Each piece then goes from text to bytes, to characters and back to
 * bytes; that round trip is what puts U+FFFD in place of ill-formed input.
 */
#include "form_reference.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace korvane::fuzz {

namespace {

// The character of these n bytes if they are one well-formed sequence: the lead byte's pattern
// for n, continuation bytes after it, and a value that needs n bytes and is a Unicode scalar.
std::optional<char32_t> Sequence(const std::u8string& b) {
  const std::size_t n = b.size();
  static constexpr unsigned kLeadMask[] = {0, 0x80, 0xE0, 0xF0, 0xF8};
  static constexpr unsigned kLeadPattern[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // The length is tested first, so an empty string never reaches b[0] and the tables are indexed
  // by 1 to 4 only.
  if (n < 1 || n > 4 || (b[0] & kLeadMask[n]) != kLeadPattern[n])
    return std::nullopt;
  char32_t c = b[0] & ~kLeadMask[n] & 0xFF;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b[k] & 0xC0) != 0x80)
      return std::nullopt;
    c = (c << 6) | (b[k] & 0x3F);
  }
  // The least value for each length turns away overlong forms: C0 80 would give 0, below 0x80. ED
  // A0 80 gives 0xD800, a surrogate.
  if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return std::nullopt;
  return c;
}

// Whether some well-formed sequence starts with these bytes: only the byte after the lead is
// ever narrowed, so one of the two extreme continuation bytes completes it if anything does.
bool StartsASequence(const std::u8string& prefix) {
  for (std::size_t n = prefix.size() + 1; n <= 4; ++n) {
    // E0 needs the high pad, since E0 80 80 is overlong while E0 BF BF is 0xFFF; ED needs the low
    // one, since ED BF BF is a surrogate.
    for (const char8_t pad : {char8_t{0x80}, char8_t{0xBF}}) {
      if (Sequence(prefix + std::u8string(n - prefix.size(), pad)))
        return true;
    }
  }
  return false;
}

std::string PercentDecoded(std::string_view text) {
  std::string bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    // Both digits must lie inside the text, so a trailing "%4" stays as written, and so does
    // "%zz".
    const bool escape = text[i] == '%' && i + 2 < text.size() &&
                        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                        std::isxdigit(static_cast<unsigned char>(text[i + 2]));
    if (!escape) {
      bytes += text[i++];
      continue;
    }
    unsigned value = 0;
    std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    bytes += static_cast<char>(value);
    i += 3;
  }
  return bytes;
}

std::string FormDecoded(std::string_view text) {
  std::string spaced(text);
  // Done before percent decoding, or a plus written as %2B would become a space too.
  for (char& c : spaced) {
    if (c == '+')
      c = ' ';
  }
  return ReferenceUtf8Bytes(ReferenceUtf8Characters(PercentDecoded(spaced)));
}

}  // namespace

std::u32string ReferenceUtf8Characters(std::string_view bytes) {
  std::u32string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::u8string rest;
    for (std::size_t k = i; k < bytes.size() && k < i + 4; ++k)
      rest += static_cast<char8_t>(bytes[k]);
    std::size_t taken = 0;
    for (std::size_t n = 1; n <= rest.size() && taken == 0; ++n) {
      if (const std::optional<char32_t> c = Sequence(rest.substr(0, n))) {
        out += *c;
        taken = n;
      }
    }
    if (taken == 0) {
      // The longest prefix that a well-formed sequence starts with, or else the one byte.
      taken = 1;
      // With F0 9F 41, the first two prefixes can still be completed and the third cannot, so two
      // bytes become one U+FFFD and 41 is read next as "A".
      for (std::size_t k = 1; k <= rest.size(); ++k) {
        if (StartsASequence(rest.substr(0, k)))
          taken = k;
      }
      out += U'\uFFFD';
    }
    i += taken;
  }
  return out;
}

std::string ReferenceUtf8Bytes(const std::u32string& characters) {
  std::string out;
  for (const char32_t c : characters) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 + c / 64);
      out += static_cast<char>(0x80 + c % 64);
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 + c / 4096);
      out += static_cast<char>(0x80 + c / 64 % 64);
      out += static_cast<char>(0x80 + c % 64);
    } else {
      out += static_cast<char>(0xF0 + c / 262144);
      out += static_cast<char>(0x80 + c / 4096 % 64);
      out += static_cast<char>(0x80 + c / 64 % 64);
      out += static_cast<char>(0x80 + c % 64);
    }
  }
  return out;
}

std::vector<ReferencePair> ReferenceFormPairs(std::string_view query) {
  if (query.starts_with('?'))
    query.remove_prefix(1);
  std::vector<ReferencePair> pairs;
  std::size_t start = 0;
  // After a final "&" start equals the size: that last part is empty and skipped, and start then
  // passes the size, which ends the loop.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos)
      end = query.size();
    const std::string_view part = query.substr(start, end - start);
    start = end + 1;
    if (part.empty())
      continue;
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
      pairs.push_back({FormDecoded(part), ""});
    else
      pairs.push_back({FormDecoded(part.substr(0, equals)), FormDecoded(part.substr(equals + 1))});
  }
  return pairs;
}

}  // namespace korvane::fuzz
