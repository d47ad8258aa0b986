// The screenshot popup: the current work screen with the game's small logo, shown in a frame,
// saved to the album, shared or e-mailed through the host.
#pragma once

#include <string>

#include "GUI/Base/Form.h"

namespace engine {
class RenderTexture;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// Construct, set up, set the target window, then show; the picture is taken when the popup
// enters the scene. The back key and "Btn_Close" close it with its closing animation.
class PhotoForm : public Form {
  public:
    static constexpr const char* LAYOUT_FILE = "ui/UI_Capture.csb";
    static constexpr const char* LOGO_KEY = "Img_Logo_Small";
    static constexpr int POPUP_Z = 10;
    static constexpr int FLASH_Z = 10;

    PhotoForm();

    void onEnter() override;
    void closeForm(engine::Ref* sender) override;

    // Adds the popup to the running scene (during a fade, the scene that runs after it).
    void show();
    // Writes the picture as a JPEG where the host says, then hands it to the album and to the
    // share sheet or the e-mail, or says that it was saved. A save that cannot be written (no
    // path from the host, a path outside the writable folder, a failed write) hands nothing on
    // and says nothing. Ignored while a save runs.
    void saveCapturePicture();
    void showSaveFinishDialog();

    void setTargetWindow(WINDOW_ID id) { targetWindow_ = id; }
    WINDOW_ID getTargetWindow() const { return targetWindow_; }
    // What tests look at.
    engine::RenderTexture* getPicture() const { return picture_; }
    engine::ui::Widget* getRoot() const { return root_; }
    bool isSaving() const { return !pendingPath_.empty(); }

  protected:
    ~PhotoForm() override = default;

  private:
    void createUI();
    void capture();
    void requestSave(bool share, bool email);
    void finishSave(const std::string& fullPath, bool success);

    WINDOW_ID targetWindow_ = WINDOW_ID_NONE;
    engine::ui::Widget* root_ = nullptr;
    engine::RenderTexture* picture_ = nullptr;
    std::string pendingPath_;
    bool shareRequested_ = false;
    bool emailRequested_ = false;
};
