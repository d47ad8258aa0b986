// A small reader of its own for the store's file, so no number text reaches a general parser:
// the grammar is JSON's, plus the words NaN, Infinity and -Infinity that the writer uses.
#include "engine/platform/StoreFileParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "engine/platform/Utf16.h"

namespace engine {

namespace {

// A plain ASCII range test: no locale is involved, and a negative char (a byte of 0x80 and above
// where char is signed) simply fails it.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One forward pass with a single cursor. A read method starts at at_, leaves it just past what it
// accepted and returns true; on false the reason is already stored and the parse is over. An
// instance serves one parse, since the cursor is not rewound.
class StoreFileScanner {
  public:
    StoreFileScanner(std::string_view text, std::string& failure)
        : text_(text), failure_(failure) {}

    bool parse(StoreEntries& entries) {
        skipSpace();
        if (atEnd()) {
            return fail("not valid JSON: the file is empty");
        }
        if (peek() != '{') {
            return fail("not a JSON object");
        }
        ++at_;
        skipSpace();
        // An empty object is settled here, because the loop below insists on a key. That is also
        // why a trailing comma is refused: in {"a":1,} the loop comes round to '}' and wants a
        // key.
        if (consume('}')) {
            return finish();
        }
        for (;;) {
            skipSpace();
            std::string key;
            // At the end of the text this test is skipped, and readString() reports the missing
            // quote instead.
            if (!atEnd() && peek() != '"') {
                return fail(where("a key in quotes"));
            }
            if (!readString(key)) {
                return false;
            }
            skipSpace();
            if (!consume(':')) {
                return fail(where("':' after the key"));
            }
            skipSpace();
            StoreValue value;
            // The key goes along only to be named in an error, so it may be moved into the map
            // once the value is read.
            if (!readValue(key, value)) {
                return false;
            }
            entries.insert_or_assign(std::move(key), std::move(value));
            skipSpace();
            if (consume(',')) {
                continue;
            }
            if (consume('}')) {
                return finish();
            }
            return fail(where("',' or '}'"));
        }
    }

  private:
    bool atEnd() const { return at_ >= text_.size(); }
    // Needs !atEnd(): the index is not checked here.
    char peek() const { return text_[at_]; }
    bool consume(char c) {
        if (!atEnd() && peek() == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Moves the cursor only on a full match, so callers can try one word after another from the
    // same place. Near the end substr() returns a shorter piece, which cannot match. What follows
    // the word is left to the caller: "truex" reads as true, then parse() stops at the 'x'.
    bool consumeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) == word) {
            at_ += word.size();
            return true;
        }
        return false;
    }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }
    // Returns false so that a caller can store the reason and leave in one statement. A later call
    // replaces an earlier reason.
    bool fail(std::string reason) {
        failure_ = std::move(reason);
        return false;
    }
    // The offset is the cursor's place when the message is built, counted from 0: for the text {1
    // it says byte 1.
    std::string where(const char* expected) const {
        return "not valid JSON at byte " + std::to_string(at_) + " (expected " + expected + ")";
    }

    // Only white space may follow the closing brace, so "{} x" is refused.
    bool finish() {
        skipSpace();
        return atEnd() || fail(where("the end of the file"));
    }

    bool readValue(const std::string& key, StoreValue& value) {
        if (atEnd()) {
            return fail(where("a value"));
        }
        const char c = peek();
        if (c == '"') {
            std::string text;
            if (!readString(text)) {
                return false;
            }
            value = std::move(text);
            return true;
        }
        if (consumeWord("true")) {
            value = true;
            return true;
        }
        if (consumeWord("false")) {
            value = false;
            return true;
        }
        if (consumeWord("NaN")) {
            value = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (consumeWord("Infinity")) {
            value = std::numeric_limits<double>::infinity();
            return true;
        }
        // Has to come before the number test, which would take the '-' and then fail on the 'I'.
        // For "-5" the word does not match, the cursor stays on the '-', and readNumber() sees the
        // whole literal.
        if (consumeWord("-Infinity")) {
            value = -std::numeric_limits<double>::infinity();
            return true;
        }
        if (c == '-' || isDigit(c)) {
            return readNumber(value);
        }
        // Valid JSON that the store has no type for, so the message names the key rather than a
        // byte offset. Nested values are refused at their first character, which keeps the scanner
        // flat.
        if (c == '{' || c == '[' || consumeWord("null")) {
            std::string shown;
            // A NUL in the key is written as a backslash and a zero, because a reader of the
            // reason as a C string would stop at the raw byte.
            for (char k : key) {
                shown += k == '\0' ? std::string("\\0") : std::string(1, k);
            }
            return fail("key \"" + shown + "\" holds neither a bool, a number nor a string");
        }
        return fail(where("a value"));
    }

    // JSON's number grammar. An integer literal inside 32 bits is an integer; anything else is
    // the nearest double, where too large a magnitude is an infinity and too small a zero.
    bool readNumber(StoreValue& value) {
        const size_t start = at_;
        const bool negative = consume('-');
        const size_t integerStart = at_;
        // For "01" the number ends after the zero, and parse() then fails on the '1' where it
        // expects ',' or '}'.
        if (consume('0')) {
            // no more digits may follow a leading zero
        } else if (!atEnd() && isDigit(peek())) {
            while (!atEnd() && isDigit(peek())) {
                ++at_;
            }
        } else {
            return fail(where("a digit"));
        }
        // Digits only, without the sign, so that the limit of 10 below means the same for negative
        // literals.
        const size_t integerDigits = at_ - integerStart;
        bool whole = true;
        if (consume('.')) {
            whole = false;
            if (atEnd() || !isDigit(peek())) {
                return fail(where("a digit after '.'"));
            }
            while (!atEnd() && isDigit(peek())) {
                ++at_;
            }
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            whole = false;
            ++at_;
            // The sign is optional: the result of the second consume() does not matter, as the
            // digit check below catches anything else.
            if (!consume('+')) {
                consume('-');
            }
            if (atEnd() || !isDigit(peek())) {
                return fail(where("a digit in the exponent"));
            }
            while (!atEnd() && isDigit(peek())) {
                ++at_;
            }
        }
        const std::string_view literal = text_.substr(start, at_ - start);
        // Ten digits are enough for every 32-bit value and at most 9999999999, which fits int64_t,
        // so this conversion cannot overflow and its error needs no check. 2147483647 becomes an
        // int32_t; 2147483648 fails the range test and goes on to be a double, as do 1.0 and 1e3,
        // which are not whole literals.
        if (whole && integerDigits <= 10) {
            int64_t integer = 0;
            std::from_chars(literal.data(), literal.data() + literal.size(), integer);
            if (integer >= std::numeric_limits<int32_t>::min() &&
                integer <= std::numeric_limits<int32_t>::max()) {
                value = static_cast<int32_t>(integer);
                return true;
            }
        }
        double number = 0.0;
        const auto [end, error] =
            std::from_chars(literal.data(), literal.data() + literal.size(), number);
        // from_chars reports too large and too small with the same error and leaves the number
        // unset, so the literal's own digits decide between infinity and zero. The sign is put
        // back afterwards: -1e400 becomes negative infinity.
        if (error == std::errc::result_out_of_range) {
            number = overflows(literal) ? std::numeric_limits<double>::infinity() : 0.0;
            number = negative ? -number : number;
        } else if (error != std::errc() || end != literal.data() + literal.size()) {
            return fail(where("a number"));
        }
        value = number;
        return true;
    }

    // Whether an out-of-range literal is too large rather than too small: the decimal exponent
    // of its first non-zero digit, plus its 'e' part, is positive.
    static bool overflows(std::string_view literal) {
        // Without an 'e' part the mark is the literal's length, the mantissa is all of it, and the
        // exponent loop below does not run.
        const size_t exponentMark = std::min(literal.find_first_of("eE"), literal.size());
        const std::string_view mantissa =
            literal.substr(literal[0] == '-' ? 1 : 0, exponentMark - (literal[0] == '-' ? 1 : 0));
        // Skips leading zeros and the point. A mantissa of zeros alone is zero whatever its
        // exponent, hence not too large.
        const size_t first = mantissa.find_first_not_of("0.");
        if (first == std::string_view::npos) {
            return false;
        }
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        // The power of ten of the first non-zero digit: "250" has it at 0 with the point at 3,
        // giving 2; "0.025" has it at 3 with the point at 1, giving -2.
        const int64_t leading = first < point ? static_cast<int64_t>(point - first - 1)
                                              : -static_cast<int64_t>(first - point);
        int64_t exponent = 0;
        bool exponentNegative = false;
        size_t i = exponentMark + 1;
        if (i < literal.size() && (literal[i] == '+' || literal[i] == '-')) {
            exponentNegative = literal[i] == '-';
            ++i;
        }
        for (; i < literal.size(); ++i) {
            // Saturates far beyond any double's exponent and any file's length.
            exponent = std::min<int64_t>(exponent * 10 + (literal[i] - '0'), 1'000'000'000'000);
        }
        // For 1e400 this is 0 + 400, so the literal is too large; for 0.001e-400 it is -3 - 400,
        // so it is too small. Both parts are needed, since a long run of digits can outweigh a
        // negative exponent.
        return leading + (exponentNegative ? -exponent : exponent) > 0;
    }

    // A string in quotes, escapes decoded. Bytes of 0x80 and above are taken as they are (keys
    // and values may be any bytes); control characters must be escaped.
    bool readString(std::string& out) {
        if (!consume('"')) {
            return fail(where("'\"'"));
        }
        for (;;) {
            if (atEnd()) {
                return fail(where("the closing '\"'"));
            }
            // The cursor moves past the byte before it is judged, so on success it already stands
            // after the closing quote.
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            // The cast matters where char is signed: a byte such as 0xC3 would otherwise be
            // negative and be taken for a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                return fail(where("no control character inside a string"));
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) {
                return fail(where("an escape"));
            }
            const char escape = text_[at_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    out += escape;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!readUnicodeEscape(out)) {
                        return false;
                    }
                    break;
                default:
                    return fail(where("a valid escape"));
            }
        }
    }

    bool readHex4(uint32_t& unit) {
        // The cursor never passes the end of the text, so the subtraction cannot wrap around.
        if (text_.size() - at_ < 4) {
            return fail(where("four hex digits"));
        }
        unit = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + 4, unit, 16);
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so the end is checked too: "12G4" stops after two characters and is refused.
        if (error != std::errc() || end != text_.data() + at_ + 4) {
            return fail(where("four hex digits"));
        }
        at_ += 4;
        return true;
    }

    // \uXXXX as UTF-8; a high surrogate must be followed by its low half.
    bool readUnicodeEscape(std::string& out) {
        uint32_t code = 0;
        if (!readHex4(code)) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t low = 0;
            // Any failure here, bad hex digits included, ends with the surrogate message, which
            // replaces the one readHex4() stored.
            if (!consumeWord("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return fail(where("the low half of a surrogate pair"));
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, static_cast<char32_t>(code));
        return true;
    }

    std::string_view text_;
    // The caller's string, written only by fail(); it must outlive the scanner.
    std::string& failure_;
    // The next byte to read. It only grows and stays at or below text_.size(), which consumeWord()
    // and readHex4() rely on.
    size_t at_ = 0;
};

}  // namespace

// The map is not cleared first: entries the caller left in it stay unless the text holds the same
// key.
bool parseStoreFile(std::string_view text, StoreEntries& entries, std::string& failure) {
    return StoreFileScanner(text, failure).parse(entries);
}

}  // namespace engine
