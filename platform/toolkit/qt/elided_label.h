#pragma once

#include <QLabel>

// A one-line label that shows a text too long for it elided in the middle (a path keeps
// its start and its last directories), with the whole text as its tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Whether the text is shown cut at the label's present width.
    bool isElided() const;
    // The text as it is drawn.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
