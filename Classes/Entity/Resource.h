// A resource record: an id, a name, a folder, a file and the scene that uses it.
#pragma once

#include <string>

#include <rapidjson/document.h>

class Resource {
  public:
    Resource() = default;
    // Reads "ID", "Name", "Dir", "File" (the text "null" leaves it empty) and "Scene".
    explicit Resource(const rapidjson::Value& object);

    int getID() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getDir() const { return dir_; }
    const std::string& getFile() const { return file_; }
    int getScene() const { return scene_; }

  private:
    int id_ = 0;
    std::string name_;
    std::string dir_;
    std::string file_;
    int scene_ = 0;
};
