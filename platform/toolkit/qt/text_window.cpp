/*
 * Fills a read-only, fixed-width view with the given lines and runs it as a modal dialog. The
 * lines are joined into one document first and then coloured by index, so the document's blocks
 * must match the lines one to one.
 */
#include "platform/toolkit/qt/text_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/toolkit/qt/byte_text.h"

namespace {

// Light enough that the text stays readable in the default palette.
const QColor kAddedBackground(0xd8, 0xf5, 0xd8);
const QColor kRemovedBackground(0xf8, 0xd8, 0xd8);

void markLine(QPlainTextEdit& view, int blockNumber, TextLineKind kind) {
    if (kind == TextLineKind::Plain) return;
    QTextCursor cursor(view.document()->findBlockByNumber(blockNumber));
    QTextBlockFormat format = cursor.blockFormat();
    // The colour belongs to the block, not to its characters, so it fills the row and shows even
    // on an empty line.
    format.setBackground(kind == TextLineKind::Added ? kAddedBackground : kRemovedBackground);
    cursor.setBlockFormat(format);
}

}  // namespace

TextWindow::TextWindow(const std::string& caption, const std::vector<TextWindowLine>& lines,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      view_(new QPlainTextEdit) {
    setWindowTitle(bytesToDisplayText(caption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList text;
    for (const TextWindowLine& line : lines) text.push_back(bytesToDisplayText(line.text));
    view_->setPlainText(text.join(QChar('\n')));
    // Colouring follows setPlainText, which replaces the whole document along with its block
    // formats. Block i is line i only while no line's text contains a newline itself.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        markLine(*view_, static_cast<int>(i), lines[i].kind);
    }
    view_->moveCursor(QTextCursor::Start);
    resize(640, 480);
}

void runTextWindow(const std::string& caption, const std::vector<TextWindowLine>& lines,
                   QWidget* parent) {
    TextWindow window(caption, lines, parent);
    window.exec();
}
