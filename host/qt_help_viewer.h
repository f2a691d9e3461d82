#pragma once

#include "host/host_application.h"

class QtToolkit;

// Shows help pages in the Qt toolkit's help window, which stays usable beside the
// modal dialog that asked for help.
class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(QtToolkit& toolkit) : toolkit_(toolkit) {}
    void showHelpPage(const std::string& title, const std::filesystem::path& page) override;

  private:
    QtToolkit& toolkit_;
};
