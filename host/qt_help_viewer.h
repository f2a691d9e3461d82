#pragma once

#include <memory>

#include "host/host_application.h"

class HelpWindow;

// Shows help pages in the Qt toolkit's help window, made when first needed.
class QtHelpViewer : public HelpViewer {
  public:
    QtHelpViewer();
    ~QtHelpViewer() override;
    void showHelpPage(const std::string& title, const std::filesystem::path& page) override;

  private:
    std::unique_ptr<HelpWindow> window_;
};
