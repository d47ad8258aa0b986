// Strict UTF-8 decoding and UTF-16 encoding in both directions.
#include "engine/platform/Utf16.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Beyond the BMP the code is split into two units of ten bits each: U+1F600 less 0x10000 is
// 0xF600, giving 0xD83D and 0xDE00.
void appendUtf16(std::u16string& out, char32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

}  // namespace

// The limits follow the payload of each length: 7, 11, 16 and 21 bits. U+20AC takes three bytes:
// 0xE2, 0x82, 0xAC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no byte yields more than one unit, and a four-byte sequence yields
    // two.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The allowed range of the second byte excludes overlong forms and surrogates.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only start overlong forms. They end in the
        // last branch, with stray continuation bytes and leads above 0xF4, and are replaced one
        // byte at a time.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            // After 0xE0 a second byte below 0xA0 would encode a code under 0x800; after 0xED one
            // above 0x9F would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            // After 0xF0 a second byte below 0x90 would encode a code under 0x10000; after 0xF4
            // one above 0x8F would pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            appendUtf16(out, REPLACEMENT);
            ++i;
            continue;
        }
        size_t consumed = 1;
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            if (i + consumed >= utf8.size()) {
                valid = false;
                break;
            }
            const unsigned char next = static_cast<unsigned char>(utf8[i + consumed]);
            const bool inRange = k == 1 ? (next >= low && next <= high) : isContinuation(next);
            if (!inRange) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
            ++consumed;
        }
        appendUtf16(out, valid ? code : REPLACEMENT);
        // The byte that broke a sequence is not consumed, so it is decoded afresh: 0xE2 0x82 0x41
        // gives one U+FFFD and then 'A'. At least the lead is consumed, so the loop moves on.
        i += consumed;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A first guess that is exact for ASCII; other text needs up to three bytes a unit and makes
    // the string grow.
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half was used up with the high one; without this step it would come out
            // again as U+FFFD.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, REPLACEMENT);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
