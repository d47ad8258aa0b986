// The parsed-document cache behind every configuration table.
#include "Common/JsonReader.h"

#include <rapidjson/error/en.h>

#include "engine/base/JsonNesting.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Serves parsed JSON documents from a map keyed by path and reads a file only when its path is not
// cached. A document enters the map after the presence, nesting and syntax checks have all passed,
// so a cached entry is a completely parsed one. The map owns what open returns, and purge and
// purgeAll free it.
const rapidjson::Document* JsonReader::open(const std::string& path) {
    if (auto found = cache_.find(path); found != cache_.end()) {
        return found->second.get();
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        engine::logWarning("config", "\"%s\": file not found", path.c_str());
        return nullptr;
    }
    const std::string text = files->getStringFromFile(path);
    // This must come before Parse: RapidJSON's default parser recurses for each nested level, so
    // very deep input could exhaust the stack.
    if (!engine::isJsonNestingWithin(text)) {
        engine::logWarning("config", "\"%s\": not valid JSON: nested more than %zu levels deep",
                           path.c_str(), engine::JSON_NESTING_LIMIT);
        return nullptr;
    }
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(text.c_str(), text.size());
    if (document->HasParseError()) {
        engine::logWarning("config", "\"%s\": not valid JSON at offset %zu: %s", path.c_str(),
                           document->GetErrorOffset(),
                           rapidjson::GetParseError_En(document->GetParseError()));
        return nullptr;
    }
    return cache_.emplace(path, std::move(document)).first->second.get();
}

bool JsonReader::purge(const std::string& path) {
    return cache_.erase(path) > 0;
}

void JsonReader::purgeAll() {
    cache_.clear();
}
