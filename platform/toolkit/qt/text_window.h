#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/framework/text_window.h"

class QPlainTextEdit;

// A read-only text window: the lines in a fixed-width font, added lines on a green and
// removed lines on a red background. Esc and the close box close it; it can be scrolled,
// searched with the keyboard's selection and copied from, but not edited.
class TextWindow : public QDialog {
    Q_OBJECT
  public:
    TextWindow(const std::string& caption, const std::vector<TextWindowLine>& lines,
               QWidget* parent);

    QPlainTextEdit& view() const { return *view_; }

  private:
    QPlainTextEdit* view_;
};

// Shows a TextWindow over `parent` (may be null) and waits until the user closed it.
void runTextWindow(const std::string& caption, const std::vector<TextWindowLine>& lines,
                   QWidget* parent);
