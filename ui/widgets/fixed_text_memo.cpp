/*
 * Sets a QTextEdit up as a memo the user cannot reach, then gives every paragraph one alignment;
 * lines() reads the text back split at line breaks.
 */
#include "ui/widgets/fixed_text_memo.h"

#include <QTextBlockFormat>
#include <QTextCursor>

#include "ui/widgets/design_fonts.h"

namespace plenova {

FixedTextMemo::FixedTextMemo(const QStringList& lines, Qt::Alignment alignment, QWidget* parent)
    : QTextEdit(parent) {
    setFont(arial8());
    setAcceptRichText(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);

    // Disabled only to keep the user out: the text stays black on the window colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    // The disabled state's background is copied from the active one, so the memo does not turn
    // grey when disabled.
    colours.setColor(QPalette::Disabled, QPalette::Base,
                     colours.color(QPalette::Active, QPalette::Base));
    setPalette(colours);

    // Joining with '\n' makes each line one paragraph; the cursor then selects the whole document
    // so the alignment reaches every block.
    setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Merging changes only the alignment and keeps the blocks' other format properties.
    everything.mergeBlockFormat(format);
}

QStringList FixedTextMemo::lines() const {
    // An empty list comes back as one empty line, and a line that itself held '\n' comes back as
    // two.
    return toPlainText().split(QLatin1Char('\n'));
}

}  // namespace plenova
