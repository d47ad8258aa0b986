// The customers walking along the home screen's street wait for the customers of the shop.
#include "GUI/Form/HomeForm.h"
#include "engine/base/Log.h"

void HomeForm::createPlayer(float dt) {
    (void)dt;
    ++walkerCounter_;
    engine::logInfo("game", "home screen: no customers walk by yet");
}

void HomeForm::onEnterDoorCall(engine::Node* walker) {
    (void)walker;
}
