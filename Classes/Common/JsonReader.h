// Reads each JSON file once and keeps the parsed document, by path, for the whole run.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "Common/Singleton.h"

class JsonReader : public vexo::Singleton<JsonReader, vexo::SingletonBase> {
  public:
    JsonReader() = default;
    ~JsonReader() override = default;

    // The parsed document, or null when the file is missing or is not valid JSON (one warning;
    // nothing is cached, so a later open reads the file again). The document belongs to the
    // cache: keep it no longer than the next purge of the same path.
    const rapidjson::Document* open(const std::string& path);
    // Drops the cached document of path; false when it was not cached.
    bool purge(const std::string& path);
    void purgeAll();

  private:
    std::map<std::string, std::unique_ptr<rapidjson::Document>> cache_;
};
