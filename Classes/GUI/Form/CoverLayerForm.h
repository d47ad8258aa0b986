// A form that covers the whole window and swallows every touch that reaches it.
#pragma once

#include "GUI/Base/Form.h"

class CoverLayerForm : public Form {
  public:
    CoverLayerForm();
    bool init() override;

  protected:
    ~CoverLayerForm() override = default;
};
