// One row of "config/Ani.json": an animation id, its UI editor animation file and armature name.
#pragma once

#include <string>

#include <rapidjson/document.h>

class Ani {
  public:
    Ani() = default;
    // Reads "ID", "FilePath" and "FileName"; absent or mistyped keys keep 0 or "".
    explicit Ani(const rapidjson::Value& object);
    virtual ~Ani() = default;

    virtual int getID() const { return id_; }
    virtual void setID(int id) { id_ = id; }
    // The animation file (a node with its timeline), relative to the search paths.
    virtual std::string getFilePath() const { return filePath_; }
    virtual void setFilePath(const std::string& path) { filePath_ = path; }
    // The armature name, used only by AniList::getAnimationArmature.
    virtual std::string getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }

  private:
    int id_ = 0;
    std::string filePath_;
    std::string fileName_;
};
