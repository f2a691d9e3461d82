#pragma once

#include <QWidget>

// A group box as the dialog templates mean it: a frame over the whole rectangle whose top
// line runs through the middle of the title. (QGroupBox puts its frame below the title,
// which in the templates' tight layouts crosses the controls inside.) Drawn behind the
// controls it frames; clicks go through to them.
class GroupFrame : public QWidget {
    Q_OBJECT
  public:
    explicit GroupFrame(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return title_; }
    // Where the frame's top line runs, in the widget's coordinates.
    int frameTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
};
