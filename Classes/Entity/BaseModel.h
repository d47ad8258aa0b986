// The base of every catalogue record: the eight fields all item tables share, and the orderings
// the catalogue sorts its class lists with.
#pragma once

#include <string>

// How an item is unlocked.
enum LOCK_TYPE {
    LOCK_TYPE_FREE = 0,
    LOCK_TYPE_VIDEO = 1,  // a video badge; showcase products of this type are won in the match
    LOCK_TYPE_COINS = 2,  // bought with coins through the unlock popup
};

class BaseModel {
  public:
    BaseModel() = default;
    virtual ~BaseModel() = default;

    virtual int getID() const { return id_; }
    virtual void setID(int id) { id_ = id; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    // The item's unlock key (or, for the localised texts, the text key).
    virtual std::string getKey() const { return key_; }
    virtual void setKey(const std::string& key) { key_ = key; }
    virtual int getClass() const { return class_; }
    virtual void setClass(int value) { class_ = value; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getLockType() const { return lockType_; }
    virtual void setLockType(int lockType) { lockType_ = lockType; }
    // No table fills it; it stays 0.
    virtual int getUnlockLevel() const { return unlockLevel_; }
    virtual void setUnlockLevel(int level) { unlockLevel_ = level; }
    // Coins that unlock the item.
    virtual int getPrice() const { return price_; }
    virtual void setPrice(int price) { price_ = price; }

    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

  protected:
    int id_ = 0;
    std::string name_;
    std::string key_;
    int class_ = 0;
    int index_ = 0;
    int lockType_ = LOCK_TYPE_FREE;
    int unlockLevel_ = 0;
    int price_ = 0;
};

// Orderings over two records (true puts a first). The catalogue's sorts are not stable.
bool mySortByID(const BaseModel* a, const BaseModel* b);
bool mySortByIndex(const BaseModel* a, const BaseModel* b);
bool mySortByLeve(const BaseModel* a, const BaseModel* b);
