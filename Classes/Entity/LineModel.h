// One chalk-line piece of one garment, from "config/Lines.json": the id is the garment's, the
// index the piece's number from 1.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class LineModel : public BaseModel {
  public:
    explicit LineModel(const rapidjson::Value& object);
    ~LineModel() override = default;

    // The picture of the traced piece (spelled so where the workshop reads it).
    virtual std::string getPreivew() const { return preivew_; }
    virtual void setPreivew(const std::string& value) { preivew_ = value; }
    // 1-based places in the garment's chalk dots, in tracing order; LineCount + 1 is dot 1 again.
    virtual std::vector<int> getDotsList() const { return dotsList_; }
    virtual void setDotsList(const std::vector<int>& value) { dotsList_ = value; }

    int getDotsCount() const { return static_cast<int>(dotsList_.size()); }

  private:
    std::string preivew_;
    std::vector<int> dotsList_;
};
