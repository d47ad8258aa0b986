// The toolbox's localised texts and images: the Chinese column on a Chinese device, else English.
#include "Common/GTools.h"
#include "Entity/ItemList.h"
#include "Entity/LocalizeModel.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// Looks up a localisation record by key and gives the column for the device language to a text, an
// image or the caller. The lookup answers null for an unknown key, so each method checks the
// record before localColumn reads it.
const LocalizeModel* findRecord(const std::string& key) {
    return ItemList::getInstance()->getLocalizeByKey(key);
}

std::string localColumn(const LocalizeModel& record) {
    return GTools::isChineseDevice() ? record.getCn() : record.getEn();
}

}  // namespace

bool GTools::isChineseDevice() {
    engine::Application* application = engine::Application::getInstance();
    const engine::LanguageType language =
        application != nullptr
            ? application->getCurrentLanguage()
            : engine::languageTypeFromCode(engine::Application::getDeviceLanguageCode());
    return language == engine::LanguageType::Chinese;
}

void GTools::setLocalText(engine::Node* widget, const std::string& key) {
    if (widget == nullptr) {
        return;
    }
    // A missing child and one that is not a Text both end as null here, and the widget then stays
    // as it is.
    auto* text = dynamic_cast<engine::ui::Text*>(widget->findDescendantByName("Txt_Local"));
    const LocalizeModel* record = findRecord(key);
    if (text != nullptr && record != nullptr) {
        text->setString(localColumn(*record));
    }
}

void GTools::setLocalImage(engine::ui::ImageView* imageView, const std::string& key) {
    if (imageView == nullptr) {
        return;
    }
    // For images the column holds the texture to load; without a record the current one stays.
    if (const LocalizeModel* record = findRecord(key)) {
        imageView->loadTexture(localColumn(*record));
    }
}

std::string GTools::getLocalInfo(const std::string& key) {
    const LocalizeModel* record = findRecord(key);
    // An unknown key gives the empty text, which callers cannot tell from an empty column.
    return record != nullptr ? localColumn(*record) : std::string();
}
