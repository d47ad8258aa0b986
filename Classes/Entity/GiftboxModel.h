// One wrapping item of the gift box, from "config/GiftBox.json": class 0 paper, 1 box, 2 ribbon,
// 3 flower; the index is its tray slot.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class GiftboxModel : public BaseModel {
  public:
    explicit GiftboxModel(const rapidjson::Value& object);
    ~GiftboxModel() override = default;

    // The tray picture.
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(const std::string& value) { icon_ = value; }
    // The main picture; for papers and boxes the flaps open, half folded and folded follow.
    virtual std::string getFile1() const { return file1_; }
    virtual void setFile1(const std::string& value) { file1_ = value; }
    virtual std::string getFile2() const { return file2_; }
    virtual void setFile2(const std::string& value) { file2_ = value; }
    virtual std::string getFile3() const { return file3_; }
    virtual void setFile3(const std::string& value) { file3_ = value; }
    virtual std::string getFile4() const { return file4_; }
    virtual void setFile4(const std::string& value) { file4_ = value; }

  private:
    std::string icon_;
    std::string file1_;
    std::string file2_;
    std::string file3_;
    std::string file4_;
};
