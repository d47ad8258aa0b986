// The arcade's result report.
#include "MiniGame/MiniGTools.h"

void MiniGTools::reportResult(int result) {
    std::function<void(int)> callback = std::move(resultCallback_);
    // A moved-from std::function may still hold a target, so it is emptied explicitly.
    resultCallback_ = nullptr;
    if (callback) {
        callback(result);
    }
}
