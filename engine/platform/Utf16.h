// UTF-8 <-> UTF-16 for text that crosses into Java (whose strings are UTF-16), and UTF-8 encoding.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed UTF-8 (a stray byte, a cut-off sequence, an overlong form, a surrogate) becomes
// U+FFFD, one per maximal bad part; everything else, NUL included, converts exactly.
std::u16string utf8ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);
// Appends one code point (at most U+10FFFF) as one to four bytes.
void appendUtf8(std::string& out, char32_t code);

}  // namespace engine
