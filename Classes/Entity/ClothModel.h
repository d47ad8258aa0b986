// The recipe of one garment, from "config/Cloth.json": pictures, place on the customer figure,
// chalk and cutting dots, buttons, ironing blocks, price, lock and value for the pay rule.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"
#include "engine/base/Vec2.h"

// Holds one garment's settings as plain fields behind virtual getters and setters, on top of what
// the base record keeps. The constructor takes one JSON row; after that the accessors are simple
// reads and writes that check nothing and do not adjust related fields. Strings and lists are
// returned by value, so changing a returned one leaves the garment as it was until the setter is
// called. ItemList owns its garments and hands out plain pointers to them, so a setter call there
// is seen by everyone who holds the same garment.
class ClothModel : public BaseModel {
  public:
    // Explicit, so that a JSON value passed where a garment is expected does not compile instead
    // of quietly building a temporary one.
    explicit ClothModel(const rapidjson::Value& object);
    ~ClothModel() override = default;

    // A garment keeps its own price; the base record's price stays 0.
    int getPrice() const override { return price_; }
    // Writes the field that getPrice reads. The two overrides belong together: with only one of
    // them, a price set through a BaseModel pointer would not be the price read back.
    void setPrice(int value) override { price_ = value; }

    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(const std::string& value) { icon_ = value; }
    virtual std::string getIconShadow() const { return iconShadow_; }
    virtual void setIconShadow(const std::string& value) { iconShadow_ = value; }
    // The garment's value in coins for the pay rule.
    virtual int getBonus() const { return bonus_; }
    // Independent of the price: setting one leaves the other unchanged.
    virtual void setBonus(int value) { bonus_ = value; }
    virtual std::string getLocationWidget() const { return locationWidget_; }
    virtual void setLocationWidget(const std::string& value) { locationWidget_ = value; }
    virtual std::string getLocationImageName() const { return locationImageName_; }
    virtual void setLocationImageName(const std::string& value) { locationImageName_ = value; }
    // Where the garment picture sits on the customer figure, and its x and y scale there.
    virtual engine::Vec2 getLocation() const { return location_; }
    virtual void setLocation(const engine::Vec2& value) { location_ = value; }
    // The two parts scale separately, so unequal values stretch the picture instead of only
    // resizing it.
    virtual engine::Vec2 getLocationScale() const { return locationScale_; }
    virtual void setLocationScale(const engine::Vec2& value) { locationScale_ = value; }
    // The garment picture (its alpha is the garment's shape) and its shading.
    virtual std::string getPreview() const { return preview_; }
    virtual void setPreview(const std::string& value) { preview_ = value; }
    virtual std::string getShadow() const { return shadow_; }
    virtual void setShadow(const std::string& value) { shadow_ = value; }
    // The garment's layout for the workshop steps.
    virtual std::string getUIWidget() const { return uiWidget_; }
    virtual void setUIWidget(const std::string& value) { uiWidget_ = value; }
    virtual std::string getLinePanelName() const { return linePanelName_; }
    virtual void setLinePanelName(const std::string& value) { linePanelName_ = value; }
    // Folder of the outline pictures; joined with a file name without a separator.
    virtual std::string getLineDir() const { return lineDir_; }
    // The value must bring its own trailing slash: "a/" with "b.png" gives "a/b.png", while "a"
    // would give "ab.png".
    virtual void setLineDir(const std::string& value) { lineDir_ = value; }
    // A stored number, not a count of the line records that ItemList::getLineChipsByClothID
    // returns; nothing in this class ties the two together.
    virtual int getLineCount() const { return lineCount_; }
    virtual void setLineCount(int value) { lineCount_ = value; }
    virtual std::string getLinePreview() const { return linePreview_; }
    virtual void setLinePreview(const std::string& value) { linePreview_ = value; }
    virtual std::string getChipPanelName() const { return chipPanelName_; }
    virtual void setChipPanelName(const std::string& value) { chipPanelName_ = value; }
    // Folder for the name from getChipLine. The name from getChipPreview does not belong under it:
    // that one goes after getLineDir.
    virtual std::string getChipDir() const { return chipDir_; }
    virtual void setChipDir(const std::string& value) { chipDir_ = value; }
    // Like the line count, a stored number that is not worked out from the records of
    // ItemList::getClothChipsByClothID.
    virtual int getChipsCount() const { return chipsCount_; }
    virtual void setChipsCount(int value) { chipsCount_ = value; }
    virtual int getChipPointCount() const { return chipPointCount_; }
    virtual void setChipPointCount(int value) { chipPointCount_ = value; }
    // File name after getLineDir of the whole cut-out shape.
    virtual std::string getChipPreview() const { return chipPreview_; }
    virtual void setChipPreview(const std::string& value) { chipPreview_ = value; }
    // File name after getChipDir of the cutting-line picture.
    virtual std::string getChipLine() const { return chipLine_; }
    virtual void setChipLine(const std::string& value) { chipLine_ = value; }
    virtual int getButtonStyle() const { return buttonStyle_; }
    virtual void setButtonStyle(int value) { buttonStyle_ = value; }
    virtual std::string getButtonNamePrefix() const { return buttonNamePrefix_; }
    virtual void setButtonNamePrefix(const std::string& value) { buttonNamePrefix_ = value; }
    // 0: the garment has no buttons and the sewing step goes straight to ironing.
    virtual int getButtonCount() const { return buttonCount_; }
    // Does not resize the id list, and setButtonIDs does not update this count. Whoever changes
    // one must change the other, or a loop up to the count may run past the end of the list.
    virtual void setButtonCount(int value) { buttonCount_ = value; }
    // Each call copies the whole vector, so fetch it once before a loop. A begin() and an end()
    // taken from two separate calls would belong to different vectors.
    virtual std::vector<int> getButtonIDs() const { return buttonIDs_; }
    virtual void setButtonIDs(const std::vector<int>& value) { buttonIDs_ = value; }
    virtual int getIronBlockCount() const { return ironBlockCount_; }
    virtual void setIronBlockCount(int value) { ironBlockCount_ = value; }
    // An int, not a bool: the stored number is returned as it is, so a value other than 0 or 1
    // also reaches the caller.
    virtual int getUseIronCutDown() const { return useIronCutDown_; }
    virtual void setUseIronCutDown(int value) { useIronCutDown_ = value; }
    virtual std::string getIronBlockNamePrefix() const { return ironBlockNamePrefix_; }
    virtual void setIronBlockNamePrefix(const std::string& value) { ironBlockNamePrefix_ = value; }
    virtual int getDecorationStand() const { return decorationStand_; }
    virtual void setDecorationStand(int value) { decorationStand_ = value; }
    virtual int getDecorationBlockCount() const { return decorationBlockCount_; }
    virtual void setDecorationBlockCount(int value) { decorationBlockCount_ = value; }
    virtual std::string getDecorationBlockNamePrefix() const { return decorationBlockNamePrefix_; }
    virtual void setDecorationBlockNamePrefix(const std::string& value) {
        decorationBlockNamePrefix_ = value;
    }
    // The three star lists are separate copies like the button ids. Nothing here compares them
    // with each other or with the decoration block count.
    virtual std::vector<int> getDecorationStar1() const { return decorationStar1_; }
    virtual void setDecorationStar1(const std::vector<int>& value) { decorationStar1_ = value; }
    virtual std::vector<int> getDecorationStar2() const { return decorationStar2_; }
    virtual void setDecorationStar2(const std::vector<int>& value) { decorationStar2_ = value; }
    virtual std::vector<int> getDecorationStar3() const { return decorationStar3_; }
    virtual void setDecorationStar3(const std::vector<int>& value) { decorationStar3_ = value; }

  private:
    std::string icon_;
    std::string iconShadow_;
    // The numbers start at 0, so one that is not set reads as 0 and not as an undefined value.
    int price_ = 0;
    int bonus_ = 0;
    std::string locationWidget_;
    std::string locationImageName_;
    // Has no start value here, so the default constructor of Vec2 decides what an unset position
    // holds; the same goes for the scale.
    engine::Vec2 location_;
    engine::Vec2 locationScale_;
    std::string preview_;
    std::string shadow_;
    std::string uiWidget_;
    std::string linePanelName_;
    std::string lineDir_;
    int lineCount_ = 0;
    std::string linePreview_;
    std::string chipPanelName_;
    std::string chipDir_;
    int chipsCount_ = 0;
    int chipPointCount_ = 0;
    std::string chipPreview_;
    std::string chipLine_;
    int buttonStyle_ = 0;
    std::string buttonNamePrefix_;
    int buttonCount_ = 0;
    // Starts empty, which agrees with the button count of 0.
    std::vector<int> buttonIDs_;
    int ironBlockCount_ = 0;
    int useIronCutDown_ = 0;
    std::string ironBlockNamePrefix_;
    int decorationStand_ = 0;
    int decorationBlockCount_ = 0;
    std::string decorationBlockNamePrefix_;
    std::vector<int> decorationStar1_;
    std::vector<int> decorationStar2_;
    std::vector<int> decorationStar3_;
};
