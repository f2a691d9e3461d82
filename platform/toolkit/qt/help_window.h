#pragma once

#include <QWidget>

class QTextBrowser;

// A small top-level window that shows one help page. It stays usable while a modal
// dialog runs, because it is made a window of the active modal dialog.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `html` under the window title `title` and raises the window.
    void showPage(const QString& title, const QString& html);
    QString pageText() const;

  private:
    QTextBrowser* browser_;
};
