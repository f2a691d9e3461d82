#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Saves the first modal dialog that opens as a PNG file once it has been shown and
// painted, then presses Esc in it, so that the run ends as a Cancel. Message boxes shown
// before it are answered with Esc (OK for a warning) and left out of the picture.
class ScreenshotTaker : public QObject {
  public:
    explicit ScreenshotTaker(QString file);

    // Whether the picture was saved.
    bool saved() const { return saved_; }

  private:
    void poll();

    QString file_;
    QTimer timer_;
    int shownTicks_ = 0;
    bool saved_ = false;
};
