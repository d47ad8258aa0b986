// The text form of --print-store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/KeyValueStore.h"
#include "host/StorePrinter.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

using Value = engine::KeyValueStore::Value;

// Whole doubles keep a ".0", so 3.0 cannot be read as the integer 3. Widening 0.1f to double
// exposes its rounding, so it prints 0.10000000149011612 where the double 0.1 prints 0.1. In
// strings the backslash itself is doubled, which keeps a real newline apart from a typed "\n",
// while UTF-8 letters pass through unescaped.
TEST(StorePrinter, EachKindOfValueHasOneTextForm) {
    const struct {
        Value value;
        std::string text;
    } cases[] = {
        {Value{true}, "true"},
        {Value{false}, "false"},
        {Value{int32_t{0}}, "0"},
        {Value{int32_t{-2147483647 - 1}}, "-2147483648"},
        {Value{3.0}, "3.0"},
        {Value{-0.0}, "-0.0"},
        {Value{0.1}, "0.1"},
        {Value{static_cast<double>(0.1f)}, "0.10000000149011612"},
        {Value{1e300}, "1e+300"},
        {Value{std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {Value{std::numeric_limits<double>::infinity()}, "Infinity"},
        {Value{-std::numeric_limits<double>::infinity()}, "-Infinity"},
        {Value{std::string("Shop_Bag,Shop_Hat")}, "Shop_Bag,Shop_Hat"},
        {Value{std::string("")}, ""},
        {Value{std::string("a=b")}, "a=b"},
        {Value{std::string("line\nnext\ttab\rcr\\")}, "line\\nnext\\ttab\\rcr\\\\"},
        {Value{std::string("nul\0end", 7)}, "nul\\x00end"},
        {Value{std::string("\x7f\x1b")}, "\\x7f\\x1b"},
        {Value{std::string("裁缝 é")}, "裁缝 é"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatStoreValue(c.value), c.text);
    }
}

// With true, "=" becomes \x3d, so the first "=" on a printed line always ends the key. Values are
// formatted without that.
TEST(StorePrinter, KeysEscapeTheirEqualsSign) {
    EXPECT_EQ(escapeStoreText("a=b\n", true), "a\\x3db\\n");
    EXPECT_EQ(escapeStoreText("a=b\n", false), "a=b\\n");
}

// Keys go in unsorted, so the order must come from the printing: Z (0x5a), a (0x61), b, k, then
// 0xc3.
TEST(StorePrinter, PrintsEveryEntryInByteOrderOfTheKeys) {
    const test::ScratchFolder scratch;
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setStorePath(scratch.file("KeyValueStore.json"));
    store->setIntegerForKey("b", 2);
    store->setStringForKey("a", "x");
    store->setBoolForKey("Z", true);
    store->setFloatForKey("\xc3\xa9", 0.5f);
    store->setDoubleForKey("k=v", 2.0);
    EXPECT_EQ(formatStore(*store), "Z=true\na=x\nb=2\nk\\x3dv=2.0\n\xc3\xa9=0.5\n");
    // The store is a shared instance, so it is reset before the scratch folder goes out of scope.
    store->reset();
}

}  // namespace
}  // namespace velunor::host
