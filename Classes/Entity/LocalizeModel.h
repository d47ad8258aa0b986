// One localised text or picture path in English and Chinese, from "config/Localize.json"; the
// record's key is the lookup key.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class LocalizeModel : public BaseModel {
  public:
    explicit LocalizeModel(const rapidjson::Value& object);
    ~LocalizeModel() override = default;

    virtual std::string getEn() const { return en_; }
    virtual void setEn(const std::string& value) { en_ = value; }
    virtual std::string getCn() const { return cn_; }
    virtual void setCn(const std::string& value) { cn_ = value; }

  private:
    std::string en_;
    std::string cn_;
};
