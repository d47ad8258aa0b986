// Small helpers of the record tests: a record object parsed from JSON text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

namespace game::test {

// The document owns the value; tests keep it alive while a record reads it.
inline std::unique_ptr<rapidjson::Document> parseObject(const std::string& json) {
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(json.c_str(), json.size());
    EXPECT_FALSE(document->HasParseError()) << json;
    return document;
}

}  // namespace game::test
